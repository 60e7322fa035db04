/*
 * Holds the tall-screen test that the other IPhoneX components share.
 */
#include "widgets/fitting/IPhoneXResize.h"

#include "engine/Engine.h"

namespace tindlewick {

bool IPhoneXResize::IsLargeScreen() {
  const Vec2 screen = Engine::I().ScreenSize();
  // Orientation makes no difference: 2436 by 1125 and 1125 by 2436 both pass, 1334 by 750 does
  // not.
  return simulateIPhoneX || std::max(screen.x, screen.y) >= 2 * std::min(screen.x, screen.y);
}

void IPhoneXResize::OnCreate() {
  if (IsLargeScreen()) GetNode()->scale = {scaleX, scaleY};
}

}  // namespace tindlewick
