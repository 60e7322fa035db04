#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

#include "helpers/bytes/Bytes.h"

namespace tindlewick::ByteHelper {

/// `format` is "x" or "X", for the letter case, and optionally the least number of digits of each byte.
std::string ToHex(ByteSpan bytes, std::string_view format = "X2");
std::string ToHex(std::uint8_t byte);

/// Stores `value` little-endian at `offset`. Throws std::out_of_range when it does not fit.
template <std::integral Integer>
void WriteTo(std::span<std::uint8_t> bytes, std::size_t offset, Integer value) {
  if (offset > bytes.size() || bytes.size() - offset < sizeof value) throw std::out_of_range("no room for the number");
  for (std::size_t i = 0; i < sizeof value; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> 8 * i);
}

}  // namespace tindlewick::ByteHelper
