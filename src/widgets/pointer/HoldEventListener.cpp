/*
 * Here isHanding means a press that has raised nothing yet; the hold or the release, whichever
 * comes first, clears it, so the other event stays out.
 */
#include "widgets/pointer/HoldEventListener.h"

#include "engine/scene/Time.h"

namespace tindlewick {

void HoldEventListener::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  isHanding = interactable;
  nowHoldTime = 0;
}

void HoldEventListener::OnPointerUp(const PointerEvent& event) {
  Selectable::OnPointerUp(event);
  if (std::exchange(isHanding, false) && interactable) onClick();
}

void HoldEventListener::OnUpdate() {
  if (!isHanding) return;
  nowHoldTime += Time::Delta();
  if (nowHoldTime < holdTimes) return;
  isHanding = false;
  onHold();
}

void HoldEventListener::OnDisable() {
  Selectable::OnDisable();
  // A press cut short by disabling raises neither event, even if the node is enabled again before
  // the finger lifts.
  isHanding = false;
}

}  // namespace tindlewick
