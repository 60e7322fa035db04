/*
 * Fits the canvas node to the screen and passes its scale on to drawing.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"

namespace tindlewick {

void Canvas::Arrange() {
  const Vec2 screen = Engine::I().ScreenSize();
  const Vec2 ratio = screen / referenceSize;
  // Blending logarithms treats growth and shrinkage alike: ratios of 2 and 0.5 matched at 0.5 give
  // 1, not 1.25.
  const float scale = matchWidthOrHeight ? std::exp(Lerp(std::log(ratio.x), std::log(ratio.y), *matchWidthOrHeight))
                                         : std::min(ratio.x, ratio.y);
  static_cast<Placement&>(*GetNode()) = {
      .anchoredPosition = screen * 0.5f, .sizeDelta = screen / scale, .scale = Vec2(scale)};
}

void Canvas::Modify(DrawState& state) const { state.canvasScale = GetNode()->scale.x; }

}  // namespace tindlewick
