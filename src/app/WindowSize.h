#pragma once

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/math/Geometry.h"

namespace tindlewick {

/// Reads a size such as "1334x750" from the command line; throws for anything else.
inline Vec2 ParseWindowSize(const std::string& text) {
  constexpr int kSmallest = 200;
  constexpr int kLargest = 8192;
  int width = 0;
  int height = 0;
  const char* const end = text.data() + text.size();
  const char* const cross = std::from_chars(text.data(), end, width).ptr;
  const bool isWhole = cross != end && *cross == 'x' && std::from_chars(cross + 1, end, height).ptr == end;
  if (isWhole && std::min(width, height) >= kSmallest && std::max(width, height) <= kLargest) return {width, height};
  throw std::runtime_error("\"" + text + "\" is not a size such as 1334x750, with sides from 200 to 8192");
}

}  // namespace tindlewick
