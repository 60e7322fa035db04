#pragma once

#include <utility>
#include <vector>

#include "helpers/Delegate.h"
#include "helpers/JsonHelper.h"
#include "tables/TableValue.h"

/// Parsers for the values of sheets; those of separated lists ignore all white space. Slow to compile: keep it out of
/// widely included headers.
namespace tindlewick::ExcelReaderExtention {

namespace detail {

/// The parts of each piece; no pieces for an empty text.
std::vector<std::vector<std::string>> SplitTwice(std::string_view src, char spilt1, char spilt2);
const TableValue* Find(const VertTable* dic, std::string_view key);

}  // namespace detail

/// Of each piece the first part that `selecter` accepts, or simply the first: "a|b,c|d" gives a and c.
std::vector<std::string> GetArrayString(std::string_view src, const Delegate<bool(const std::string&)>& selecter,
                                        char spilt1, char spilt2);

/// `GetKVPairs<int, int>("3:5,4:20", parse, parse, ',', ':')`. A piece without a second part has an empty one.
template <class Key, class Value>
std::vector<std::pair<Key, Value>> GetKVPairs(std::string_view src, const Delegate<Key(const std::string&)>& getKey,
                                              const Delegate<Value(const std::string&)>& getValue, char spilt1,
                                              char spilt2) {
  std::vector<std::pair<Key, Value>> pairs;
  for (std::vector<std::string>& parts : detail::SplitTwice(src, spilt1, spilt2)) {
    parts.resize(2);
    pairs.push_back({getKey(parts[0]), getValue(parts[1])});
  }
  return pairs;
}

/// The entry as it is stored: one of another type throws std::bad_variant_access. `dv` is for a missing entry; one
/// without a value gives T's own default.
template <class T>
T GetSample(const VertTable* dic, std::string_view key, T dv = {}) {
  const TableValue* value = detail::Find(dic, key);
  if (!value) return dv;
  return std::holds_alternative<std::monostate>(*value) ? T() : std::get<T>(*value);
}

/// The entry's text read as JSON; `dv` unless there is such a text.
template <class T>
T GetMultiple(const VertTable* dic, std::string_view key, T dv = {}) {
  const auto* text = std::get_if<std::string>(detail::Find(dic, key));
  return text && !text->empty() ? JsonHelper::DecodeJosn<T>(*text) : dv;
}

}  // namespace tindlewick::ExcelReaderExtention
