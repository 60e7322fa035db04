#pragma once

#include <string>

#include "helpers/StringHelper.h"

namespace tindlewick {

/// The bytes that pairs of hexadecimal digits spell, for writing out a file in a test. Blanks are for the reader.
inline std::string Hex(std::string digits) {
  std::erase(digits, ' ');
  return std::string(AsText(StringHelper::HexToBytes(digits)));
}

}  // namespace tindlewick
