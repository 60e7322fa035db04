#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// A flip-book whose frames are the children of its node.
class UIAnimation : public Component {
 public:
  /// From the first child.
  void Play();
  void Stop(bool isHiddenCur = false);
  /// Hides the frame that shows, whatever the argument.
  void HiddenCur(bool isHiddenCur = false);

  float m_TimeInterval = 0.05f;
  bool isAutoPlay = true;
  /// Asked before every step from the end of the first cycle on; false stops it. Without it, it goes on for ever.
  Delegate<bool()> rounderFinish;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void CollectFrames();
  void ShowCur(bool show);

  std::vector<Handle<Node>> m_Children;
  /// Grows past the last child.
  std::size_t m_CurFrameIndex = 0;
  float m_StartTime = 0;
  bool m_CanPlay = false;

  TEMPLATE_FIELDS(UIAnimation, Component, m_TimeInterval, isAutoPlay, Play)
};

}  // namespace tindlewick
