#pragma once

#include <string_view>

#include "engine/draw/Texture.h"

namespace tindlewick {

/// Reads the screen as it was last drawn, or a render texture, into an opaque picture. A rectangle starts at the lower
/// left, and is black where it lies outside.
class ScreenshotTool {
 public:
  static ScreenshotTool& instance();

  Picture TakeScreenshot() const;
  Picture TakeScreenshot(int startX, int startY, int width, int height, std::string_view name) const;
  Picture TakeScreenshot(const Texture& renderTexture) const;
  Picture TakeScreenshot(int startX, int startY, int width, int height, const Texture& renderTexture) const;
};

}  // namespace tindlewick
