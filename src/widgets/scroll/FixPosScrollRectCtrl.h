#pragma once

#include "widgets/scroll/LoopDynamicScrollRect.h"

namespace tindlewick {

/// Takes the drags of a LoopDynamicScrollRect and makes it come to rest with an item exactly on a point. It goes on the
/// list's node or on one that lies over it.
class FixPosScrollRectCtrl : public Component, public DragHandler {
 public:
  enum class FixPosState { None, WaitFixPos, FixPosing };

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// Snaps to the candidate that is nearest to the point.
  void FixPosition();
  /// Snaps to that candidate, in `useTime` or, when it is near, less.
  void JumpToItem(Node* target, float useTime);

  Handle<LoopDynamicScrollRect> scrollRect;
  /// The point, in the space of the list's node.
  Vec2 fixCenter{0};
  /// The seconds of a snap over `itemHalfLength` or more.
  float fixPosMaxUseTime = 1;
  float itemHalfLength = 100;
  /// The item of the last snap.
  Handle<Node> selectItem;
  /// The candidates, given by the owner.
  std::vector<Handle<Node>> scrollItems;
  /// Called in every frame of a snap, and at its end.
  Action FixUpdate;
  Delegate<void(Node*)> OnFixFinish;

 private:
  Vec2 WayToCenter(const Node& item) const;
  /// Enters the state and takes the step in every frame, until it gives false or the state is entered or left anew.
  void Enter(FixPosState state, bool (FixPosScrollRectCtrl::*step)(float elapsed));
  bool WaitStep(float elapsed);
  bool SnapStep(float elapsed);

  FixPosState fixPosState = FixPosState::None;
  int entries_ = 0;
  /// The whole way of the snap, and the part that is done.
  Vec2 fixPosTarget{0};
  Vec2 fixLastPos{0};
  float fixPosUseTime = 0;

  TEMPLATE_FIELDS(FixPosScrollRectCtrl, Component, scrollRect, fixCenter, fixPosMaxUseTime, itemHalfLength, scrollItems,
                  FixPosition)
};

}  // namespace tindlewick
