/*
 * Parses a shipped JSON file into a tree, merges overlays into it and answers typed look-ups by
 * dotted path. Text passes through ReadFile and Parse, and Merge checks each overlay key against
 * the tree it changes, so the keys and types of the shipped file hold throughout. Each overlay
 * works on a copy, which replaces the current tree once it has merged whole. Faults found here
 * leave through Fail as one line.
 */
#include "engine/platform/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "helpers/SafeFile.h"

namespace tindlewick {
namespace {

using Json = nlohmann::ordered_json;

/// Copying a JSON value recurses, so nesting without a bound could overflow the stack.
constexpr int kDeepestNesting = 32;
/// Far beyond any settings file: the shipped one is some 10 KB.
constexpr std::uintmax_t kLongestFile = 1 << 20;

/// A type of setting.
struct Kind {
  const char* name;
  bool (*holds)(const Json&);
};

template <class T>
bool IsNumberWithin(const Json& value) {
  // Compared as a double, which holds each 32-bit integer exactly: 3000000000 is a whole number,
  // yet it is refused for int.
  return value.is_number() && value.get<double>() >= std::numeric_limits<T>::lowest() &&
         value.get<double>() <= std::numeric_limits<T>::max();
}

constexpr Kind kObject{"an object", [](const Json& value) { return value.is_object(); }};
constexpr Kind kText{"a text", [](const Json& value) { return value.is_string(); }};
constexpr Kind kBool{"true or false", [](const Json& value) { return value.is_boolean(); }};
constexpr Kind kInt{"a 32-bit whole number",
                    [](const Json& value) { return value.is_number_integer() && IsNumberWithin<int>(value); }};
// A whole number passes too, so Float can read a setting written as 1.
constexpr Kind kFloat{"a number", IsNumberWithin<float>};
constexpr Kind kTexts{"a list of texts", [](const Json& value) {
                        return value.is_array() && std::all_of(value.begin(), value.end(), kText.holds);
                      }};

const Kind& KindOf(const Json& value) {
  if (value.is_object()) return kObject;
  if (value.is_array()) return kTexts;
  if (value.is_boolean()) return kBool;
  if (value.is_number()) return value.is_number_float() ? kFloat : kInt;
  // A null lands here too, so an overlay may replace it with a text alone.
  return kText;
}

[[noreturn]] void Fail(std::string_view source, std::string_view fault) {
  std::string line = fmt::format("{}: {}", source, fault);
  // Bytes are compared unsigned, so those of UTF-8 letters stay, while a line break in a key
  // becomes "?" and the message keeps to one line.
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' '; }, '?');
  throw std::runtime_error(line);
}

void Require(const Json& value, const Kind& kind, std::string_view path, std::string_view source) {
  if (!kind.holds(value)) Fail(source, fmt::format("\"{}\" must be {}", path, kind.name));
}

/// Read as the player's files are, so that a device, a pipe or a huge file is refused, and nothing waits.
std::string ReadFile(const std::filesystem::path& file) {
  std::optional<std::string> content;
  try {
    content = SafeFile::ReadPlayerFile(file, kLongestFile);
  } catch (const SafeFile::Unfit&) {
    Fail(file.string(), fmt::format("a settings file must be a regular file of at most {} MiB", kLongestFile >> 20));
  }
  if (!content) Fail(file.string(), "no such settings file");
  return std::move(*content);
}

Json Parse(std::string_view text, std::string_view source) {
  const auto limitDepth = [source](int depth, Json::parse_event_t, Json&) {
    // Fail throws a std::runtime_error, which the catch below does not take, so this message
    // arrives unchanged.
    if (depth > kDeepestNesting) Fail(source, "nested too deeply");
    return true;
  };
  try {
    Json root = Json::parse(text, limitDepth);
    if (!root.is_object()) Fail(source, "the settings must be one JSON object");
    return root;
  } catch (const Json::exception& error) {
    // Without the library's "[error id] " in front, and without the excerpt, which may hold a key.
    std::string_view fault = error.what();
    // Without a space find gives npos, npos + 1 wraps to 0 and nothing is cut.
    fault.remove_prefix(fault.find(' ') + 1);
    Fail(source, fault.substr(0, fault.find("; last read")));
  }
}

void Merge(Json& values, const Json& overlay, const std::string& prefix, std::string_view source) {
  for (const auto& [key, value] : overlay.items()) {
    const std::string path = prefix + key;
    if (!values.contains(key)) Fail(source, fmt::format("unknown setting \"{}\"", path));
    Json& old = values[key];
    // The old value sets the type: where 1 stands, 2 fits but 1.5 is refused.
    Require(value, KindOf(old), path, source);
    if (old.is_object()) {
      Merge(old, value, path + ".", source);
    } else {
      // A whole number given for a fraction is stored as a fraction: 2 over 1.0 becomes 2.0, so a
      // later overlay may still say 2.5. Stored as 2, it would turn the setting into a whole
      // number.
      old = old.is_number_float() ? Json(value.get<double>()) : value;
    }
  }
}

}  // namespace

struct Settings::Tree {
  const Json* Find(std::string_view path) const {
    // For "app.version" the first round finds "app" and cuts the path to "version", and the second
    // returns that node. A step into a value that is no object finds nothing and gives null.
    for (const Json* node = &root;;) {
      const std::size_t dot = path.find('.');
      const auto child = node->find(path.substr(0, dot));
      if (child == node->end()) return nullptr;
      node = &*child;
      if (dot == std::string_view::npos) return node;
      path.remove_prefix(dot + 1);
    }
  }

  const Json& Get(std::string_view path, const Kind& kind) const {
    const Json* value = Find(path);
    // Overlays add no keys, so a missing one is told of the shipped file.
    if (!value) Fail(shippedFile, fmt::format("no setting \"{}\"", path));
    Require(*value, kind, path, shippedFile);
    return *value;
  }

  std::string shippedFile;
  Json root;
};

Settings::Settings(const std::filesystem::path& shippedFile)
    : tree_(std::make_shared<Tree>(Tree{shippedFile.string(), Parse(ReadFile(shippedFile), shippedFile.string())})) {}

void Settings::OverlayFile(const std::filesystem::path& file) { OverlayText(ReadFile(file), file.string()); }

void Settings::OverlayText(std::string_view json, std::string_view sourceName) {
  // Merge may throw halfway, so it changes a copy; other copies of this Settings go on sharing the
  // old tree.
  auto merged = std::make_shared<Tree>(*tree_);
  Merge(merged->root, Parse(json, sourceName), "", sourceName);
  tree_ = std::move(merged);
}

bool Settings::Has(std::string_view path) const { return tree_->Find(path) != nullptr; }

std::string Settings::Text(std::string_view path) const { return tree_->Get(path, kText).get<std::string>(); }

int Settings::Int(std::string_view path) const { return tree_->Get(path, kInt).get<int>(); }

float Settings::Float(std::string_view path) const { return tree_->Get(path, kFloat).get<float>(); }

bool Settings::Bool(std::string_view path) const { return tree_->Get(path, kBool).get<bool>(); }

std::vector<std::string> Settings::Texts(std::string_view path) const {
  return tree_->Get(path, kTexts).get<std::vector<std::string>>();
}

std::vector<std::string> Settings::Keys(std::string_view path) const {
  std::vector<std::string> keys;
  for (const auto& item : tree_->Get(path, kObject).items()) keys.push_back(item.key());
  return keys;
}

}  // namespace tindlewick
