/*
 * Passes drags on to the scroll rect and, after a release, runs two per-frame steps in turn:
 * WaitStep until the list has slowed, then SnapStep until the chosen item is on the point. Enter
 * registers both, and `fixPosState` together with the entry count decides whether a registered
 * step may still run, so a new drag stops a snap just by setting the state.
 */
#include "widgets/scroll/FixPosScrollRectCtrl.h"

#include "engine/scene/Time.h"
#include "framework/SchudleManger.h"
#include "framework/extensions/EngineExtention.h"

namespace tindlewick {

void FixPosScrollRectCtrl::OnBeginDrag(const PointerEvent& event) {
  if (!scrollRect) return;
  scrollRect->OnBeginDrag(event);
  fixPosState = FixPosState::None;
}

void FixPosScrollRectCtrl::OnDrag(const PointerEvent& event) {
  if (!scrollRect) return;
  scrollRect->OnDrag(event);
  fixPosState = FixPosState::None;
}

void FixPosScrollRectCtrl::OnEndDrag(const PointerEvent& event) {
  if (!scrollRect) return;
  scrollRect->OnEndDrag(event);
  Enter(FixPosState::WaitFixPos, &FixPosScrollRectCtrl::WaitStep);
}

void FixPosScrollRectCtrl::FixPosition() {
  if (!scrollRect) return;
  Node* nearest = nullptr;
  for (Node* item : scrollItems) {
    if (item && (!nearest || Length(WayToCenter(*item)) < Length(WayToCenter(*nearest)))) nearest = item;
  }
  JumpToItem(nearest, fixPosMaxUseTime);
}

void FixPosScrollRectCtrl::JumpToItem(Node* target, float useTime) {
  const auto isTarget = [target](const Node* item) { return item == target; };
  if (!scrollRect || !target || std::ranges::none_of(scrollItems, isTarget)) return;
  selectItem = target;
  // Speed left from a drag would be added to the snap in the list's late update and carry the item
  // past the point.
  scrollRect->velocity = Vec2(0);
  fixPosTarget = WayToCenter(*target);
  fixLastPos = Vec2(0);
  // Near targets take less time, by the square of the share: 50 away with a half length of 100
  // gives 0.5, so a quarter of `useTime`.
  const float share = Length(fixPosTarget) < itemHalfLength ? Length(fixPosTarget) / itemHalfLength : 1;
  fixPosUseTime = share * share * useTime;
  Enter(FixPosState::FixPosing, &FixPosScrollRectCtrl::SnapStep);
}

Vec2 FixPosScrollRectCtrl::WayToCenter(const Node& item) const {
  return fixCenter - scrollRect->GetNode()->ToLocal(item.WorldPosition());
}

void FixPosScrollRectCtrl::Enter(FixPosState state, bool (FixPosScrollRectCtrl::*step)(float)) {
  fixPosState = state;
  // The state cannot tell two waits apart, but a second release raises `entries_`, so the first
  // wait's step ends at its next run.
  const auto run = [this, state, step, entry = ++entries_](float elapsed, int) {
    return entry == entries_ && fixPosState == state && scrollRect && (this->*step)(elapsed);
  };
  SchudleManger::I().PerFrame({this, run});
}

bool FixPosScrollRectCtrl::WaitStep(float) {
  if (scrollItems.empty()) return false;
  if (Length(scrollRect->velocity) > itemHalfLength * std::sqrt(Time::Delta())) return true;
  FixPosition();
  return false;
}

bool FixPosScrollRectCtrl::SnapStep(float elapsed) {
  const Vec2 position = EngineExtention::AccelerateMoveLerp(Vec2(0), fixPosTarget, fixPosUseTime, elapsed);
  // The lerp gives the place since the start while the list wants a move: places 30 and then 50
  // move it by 30 and 20.
  scrollRect->DoMoveItems(position - std::exchange(fixLastPos, position));
  FixUpdate();
  if (elapsed < fixPosUseTime) return true;
  OnFixFinish(selectItem);
  return false;
}

}  // namespace tindlewick
