/*
 * Cuts the text of table cells into nested lists and looks up entries of vertical sheets.
 * SplitTwice does the cutting for GetArrayString and for the GetKVPairs template.
 */
#include "tables/ExcelReaderExtention.h"

namespace tindlewick::ExcelReaderExtention {
namespace {

/// As Unicode has it: text from a spreadsheet may well hold no-break and ideographic spaces.
bool IsWhiteSpace(char32_t c) {
  constexpr std::u32string_view kSingles = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return kSingles.find(c) != kSingles.npos || (c >= U'\u2000' && c <= U'\u200A');
}

}  // namespace

std::vector<std::vector<std::string>> detail::SplitTwice(std::string_view src, char spilt1, char spilt2) {
  if (src.empty()) return {};
  std::u32string characters = StringHelper::ToCodePoints(src);
  // White space goes before the split, and by code point because some of these characters take
  // several bytes in UTF-8. It also vanishes inside a part: "Big Win" becomes "BigWin".
  std::erase_if(characters, IsWhiteSpace);
  const std::string text = StringHelper::FromCodePoints(characters);

  std::vector<std::vector<std::string>> pieces;
  for (const std::string_view piece : StringHelper::Split(text, spilt1)) {
    const std::vector<std::string_view> parts = StringHelper::Split(piece, spilt2);
    pieces.emplace_back(parts.begin(), parts.end());
  }
  return pieces;
}

const TableValue* detail::Find(const VertTable* dic, std::string_view key) {
  if (!dic || key.empty()) return nullptr;
  const auto found = dic->find(key);
  return found == dic->end() ? nullptr : &found->second;
}

std::vector<std::string> GetArrayString(std::string_view src, const Delegate<bool(const std::string&)>& selecter,
                                        char spilt1, char spilt2) {
  std::vector<std::string> chosen;
  for (const std::vector<std::string>& parts : detail::SplitTwice(src, spilt1, spilt2)) {
    const auto part = selecter ? std::ranges::find_if(parts, selecter) : parts.begin();
    // A piece in which the selecter accepts nothing still adds an empty text, so the result keeps
    // one entry for each piece.
    chosen.push_back(part == parts.end() ? "" : *part);
  }
  return chosen;
}

}  // namespace tindlewick::ExcelReaderExtention
