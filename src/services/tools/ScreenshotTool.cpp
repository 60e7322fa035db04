/*
 * Copies a rectangle of the screen or of a render texture into a new picture. The overloads
 * without a rectangle pass the full size to those with one, and all of them end in Read, which
 * flips the vertical origin and clips.
 */
#include "services/tools/ScreenshotTool.h"

#include <algorithm>

#include "engine/Engine.h"

namespace tindlewick {
namespace {

constexpr std::uint8_t kOpaque = 255;

Picture Read(const Picture& source, int startX, int startY, int width, int height) {
  // Starts out opaque black, which is what stays wherever the source has no pixels; a negative
  // size gives an empty picture.
  Picture result = Picture::Filled(std::max(width, 0), std::max(height, 0), {0, 0, 0, kOpaque});
  // Rows count from the top while startY counts from the bottom: with a source 100 high, startY 10
  // and height 20, top is 70 and rows 70 to 89 are read.
  const int top = source.height - startY - height;
  for (int y = std::max(0, -top); y < std::min(height, source.height - top); ++y) {
    for (int x = std::max(0, -startX); x < std::min(width, source.width - startX); ++x) {
      const Pixel pixel = source.At(startX + x, top + y);
      result.At(x, y) = {pixel.r, pixel.g, pixel.b, kOpaque};
    }
  }
  return result;
}

}  // namespace

ScreenshotTool& ScreenshotTool::instance() {
  static ScreenshotTool tool;
  return tool;
}

Picture ScreenshotTool::TakeScreenshot() const {
  const Vec2 size = Engine::I().ScreenSize();
  return TakeScreenshot(0, 0, static_cast<int>(size.x), static_cast<int>(size.y), "testScreenshot");
}

Picture ScreenshotTool::TakeScreenshot(int startX, int startY, int width, int height, std::string_view) const {
  return Read(Engine::I().CaptureScreen(), startX, startY, width, height);
}

Picture ScreenshotTool::TakeScreenshot(const Texture& renderTexture) const {
  const Vec2 size = renderTexture.Size();
  return TakeScreenshot(0, 0, static_cast<int>(size.x), static_cast<int>(size.y), renderTexture);
}

Picture ScreenshotTool::TakeScreenshot(int startX, int startY, int width, int height,
                                       const Texture& renderTexture) const {
  return Read(renderTexture.Pixels(), startX, startY, width, height);
}

}  // namespace tindlewick
