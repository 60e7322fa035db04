/*
 * Casts through the camera while the mouse button is held or the first touch is neither resting
 * nor cancelled; LastHit keeps the result until the next cast.
 */
#include "widgets/pointer/TouchRayCaster.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"

namespace tindlewick {

void TouchRayCaster::OnStart() {
  cam = GetNode()->Get<Camera>();
  if (!cam) Log::Warning("No Camera component found! Script must be attached to a Camera.");
}

void TouchRayCaster::OnUpdate() {
  const Input& input = Input::I();
  if (!Engine::I().IsMobile()) {
    if (input.Primary().IsHeld()) Cast(input.PrimaryPosition());
    return;
  }
  // A frame without touches ends a disable(). The mouse branch returns earlier, so there it lasts
  // until enable() or a change of the field.
  if (input.Touches().empty()) return enable();
  const Touch& touch = input.Touches().front();
  if (touch.phase != TouchPhase::Stationary && touch.phase != TouchPhase::Canceled) Cast(touch.position);
}

void TouchRayCaster::Cast(Vec2 screenPoint) {
  if (enableRaycast && cam) lastHit_ = Input::I().NodeAt(cam->ScreenToWorld(screenPoint));
}

}  // namespace tindlewick
