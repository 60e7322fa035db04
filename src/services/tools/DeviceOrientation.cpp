/*
 * Compares the screen's width and height each frame and raises an event when the longer side
 * changes.
 */
#include "services/tools/DeviceOrientation.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace tindlewick {

void DeviceOrientation::OnStart() { cam = GetNode()->Get<Camera>(); }

void DeviceOrientation::OnUpdate() {
  const Vec2 size = Engine::I().ScreenSize();
  const char* const orientation = size.x > size.y ? Landscape : Portrait;
  // At 1080 by 1920 this goes on only if portrait isn't already held.
  if (size.x == size.y || currentOrientation == orientation) return;
  OrientationChangedEvent(orientation);
  currentOrientation = orientation;
}

}  // namespace tindlewick
