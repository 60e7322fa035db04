/*
 * Converts between UTF-8 bytes and code points, one character at a time: `Take` consumes from the
 * front of a view, `Append` writes to the end of a string.
 */
#pragma once

#include <string>
#include <string_view>

namespace tindlewick::Utf8 {

/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
inline char32_t Take(std::string_view& text) {
  constexpr char32_t kReplacement = 0xfffd;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0xc0 and 0xc1 could only begin overlong forms, and leads above 0xf4 lie past U+10FFFF.
  if (lead < 0xc2 || lead > 0xf4) return kReplacement;
  int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
  char32_t code = lead & (0x3f >> following);
  for (; following > 0; --following, text.remove_prefix(1)) {
    // The offending byte stays in the text, so the next call reads it as a lead.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3f);
  }
  return code;
}

inline void Append(std::string& text, char32_t code) {
  if (code < 0x80) return text.push_back(static_cast<char>(code));
  int following = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : 1;
  // The cast keeps the low byte: U+20AC has two following bytes and gives e2 82 ac.
  text.push_back(static_cast<char>(0xff80 >> following | code >> 6 * following));
  while (following-- > 0) text.push_back(static_cast<char>(0x80 | (code >> 6 * following & 0x3f)));
}

}  // namespace tindlewick::Utf8
