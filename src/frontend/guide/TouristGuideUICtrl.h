#pragma once

#include "engine/scene/Node.h"
#include "framework/resources/GameAsset.h"
#include "frontend/guide/ITouristGuide.h"

namespace tindlewick {

/// The base of every guide's view. Its clip takes it away, and so brings it in when played backwards.
class TouristGuideUICtrl : public Component {
 public:
  // Set before it starts.
  /// The owner, which may be gone before the guide is.
  Handle<Component> touristGuideUI;
  GameAsset myToutistUIAsset;
  int nowTouristGuideIndex = 0;

 protected:
  /// How long a view or a figure takes to leave.
  static constexpr float kLeaveSeconds = 0.5f;

  static void BringIn(const Node* node);
  static void TakeAway(const Node* node);
  static void MarkFinished(int index);

  void TellStart(int index) const;
  void TellEnd(int index) const;
  void CloseTemplate() const;
};

}  // namespace tindlewick
