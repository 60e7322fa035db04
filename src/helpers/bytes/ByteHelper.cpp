#include "helpers/bytes/ByteHelper.h"

#include <fmt/core.h>

#include "helpers/StringHelper.h"

namespace tindlewick::ByteHelper {

std::string ToHex(ByteSpan bytes, std::string_view format) {
  const bool upper = format.starts_with('X');
  const std::optional<std::uint8_t> digits =
      format.size() > 1 ? StringHelper::TryParse<std::uint8_t>(format.substr(1)) : std::uint8_t{1};
  if (!digits || !(upper || format.starts_with('x'))) {
    throw std::invalid_argument("not a hexadecimal format: " + std::string(format));
  }
  std::string text;
  for (const std::uint8_t byte : bytes) text += fmt::format("{:0{}X}", byte, *digits);
  return upper ? text : StringHelper::ToLower(text);
}

std::string ToHex(std::uint8_t byte) { return ToHex(ByteSpan(&byte, 1)); }

}  // namespace tindlewick::ByteHelper
