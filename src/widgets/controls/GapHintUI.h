#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// An overlay that announces a short break and then removes itself.
class GapHintUI : public Component {
 public:
  static constexpr std::string_view resPath = "CommonTools/GapHintUI";

  /// `onWillOverShow` comes just before the overlay fades, and `onOverShow` when it has.
  static void ShowRestAdsUICtrl(Node* tfParent, Action onWillOverShow, Action onOverShow);

  // Called by the overlay's clip.

  void OnAnimWillEnd() { onWillOverShow(); }
  void OnAnimEnd();

  Action onWillOverShow;
  Action onOverShow;

  TEMPLATE_FIELDS(GapHintUI, Component, OnAnimWillEnd, OnAnimEnd)
};

}  // namespace tindlewick
