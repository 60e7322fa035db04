/*
 * Trims, splits and lowers texts, and converts them between UTF-8, code points, hexadecimal digits
 * and escapes. The decoders take a view by reference and shorten it by what they consumed, so
 * their callers loop until it is empty. A code that is no character becomes U+FFFD, either while
 * decoding or in AppendCodePoint.
 */
#include "helpers/StringHelper.h"

#include <algorithm>
#include <stdexcept>

namespace tindlewick::StringHelper {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
/// The first code point that needs 0, 1, 2 and 3 continuation bytes, and the mark of its leading byte.
constexpr std::array<char32_t, 4> kFirstOfLength = {0, 0x80, 0x800, 0x10000};
constexpr std::array<std::uint8_t, 4> kLeadMarks = {0x00, 0xC0, 0xE0, 0xF0};
constexpr std::size_t kEscapeLength = 6;

bool IsCharacter(char32_t code) { return code < kHighSurrogates || (code >= kSurrogatesEnd && code <= kLastCodePoint); }

// `text` must not be empty. At least one byte is taken, so the callers' loops end, and a byte that
// breaks a sequence stays for the next call: E2 82 41 gives U+FFFD, then "A".
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < kLeadMarks[1] || lead >= 0xF8) return kReplacement;

  const int following = lead >= kLeadMarks[3] ? 3 : lead >= kLeadMarks[2] ? 2 : 1;
  // For E2 82 AC the lead leaves 2, then 2 << 6 | 0x02 is 0x82, and 0x82 << 6 | 0x2C is U+20AC.
  char32_t code = lead - kLeadMarks[following];
  for (int i = 0; i < following; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Refuses a character spelled with too many bytes, as C0 80 for 0, along with surrogates and
  // values past the last code point.
  return code >= kFirstOfLength[following] && IsCharacter(code) ? code : kReplacement;
}

void AppendCodePoint(std::string& text, char32_t code) {
  if (!IsCharacter(code)) code = kReplacement;
  // The search ends at 0 at the latest, as no code is below the first entry. U+20AC stops at 2 and
  // is written as E2 82 AC.
  int following = 3;
  while (code < kFirstOfLength[following]) --following;
  text += static_cast<char>(kLeadMarks[following] | code >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

std::optional<std::uint32_t> ParseHex(std::string_view digits) {
  std::uint32_t value = 0;
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (error != std::errc() || stop != digits.data() + digits.size()) return std::nullopt;
  return value;
}

/// The UTF-16 unit of the escape that `text` starts with.
std::optional<char32_t> PeekEscape(std::string_view text) {
  if (text.size() < kEscapeLength || !(text.starts_with("\\u") || text.starts_with("\\U"))) return std::nullopt;
  return ParseHex(text.substr(2, 4));
}

/// The character of the escape that `text` starts with, or of the two escapes of a surrogate pair.
std::optional<char32_t> TakeEscape(std::string_view& text) {
  const std::optional<char32_t> high = PeekEscape(text);
  if (!high) return std::nullopt;
  text.remove_prefix(kEscapeLength);

  const char32_t low = PeekEscape(text).value_or(0);
  // A lone surrogate is returned as it is, and AppendCodePoint makes it U+FFFD; an escape after it
  // stays in `text`.
  if (*high < kHighSurrogates || *high >= kLowSurrogates || low < kLowSurrogates || low >= kSurrogatesEnd) return high;
  text.remove_prefix(kEscapeLength);
  // D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is U+1F600.
  return kFirstOfLength[3] + ((*high - kHighSurrogates) << 10) + (low - kLowSurrogates);
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  // For blanks alone the search gives npos, which min cuts to the size; below, npos + 1 wraps to
  // 0, and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    // npos takes the whole rest, so an empty text gives one empty piece, and "a," split at the
    // comma gives "a" and an empty one.
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

Bytes ToUtf8(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string Utf8ToString(ByteSpan src) { return FromCodePoints(ToCodePoints(AsText(src))); }

std::u32string ToCodePoints(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCodePoint(text);
  return characters;
}

std::string FromCodePoints(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) AppendCodePoint(text, code);
  return text;
}

Bytes HexToBytes(std::string_view hexString) {
  if (hexString.size() % 2 != 0) {
    throw std::invalid_argument("The binary key cannot have an odd number of digits: " + std::string(hexString));
  }
  Bytes bytes;
  for (std::size_t i = 0; i < hexString.size(); i += 2) {
    const std::string_view pair = hexString.substr(i, 2);
    // Trimmed, so a pair of one digit and a blank counts too: " f" is 15.
    const std::optional<std::uint32_t> value = ParseHex(Trim(pair));
    if (!value) throw std::invalid_argument("not a hexadecimal number: " + std::string(pair));
    bytes.push_back(static_cast<std::uint8_t>(*value));
  }
  return bytes;
}

std::string Unicode2String(std::string_view source) {
  std::string text;
  while (!source.empty()) {
    if (const std::optional<char32_t> code = TakeEscape(source)) {
      AppendCodePoint(text, *code);
    } else {
      text += source.front();
      source.remove_prefix(1);
    }
  }
  return text;
}

bool HaveRepeat(std::string_view src) {
  std::u32string characters = ToCodePoints(src);
  // Sorting brings equal characters together. Code points are compared because different
  // characters can share bytes; two malformed places count as a repeat.
  std::ranges::sort(characters);
  return std::ranges::adjacent_find(characters) != characters.end();
}

bool IsBaseType(std::string_view typeString) {
  return std::ranges::find(BaseComnonTypes, typeString) != BaseComnonTypes.end();
}

}  // namespace tindlewick::StringHelper
