#pragma once

#include "engine/draw/Camera.h"

namespace tindlewick {

/// Widens the view of the camera on its node on a screen narrower than the reference, so that the whole reference
/// width stays visible.
class CameraTest : public Component {
 public:
  float m_RefenceWidth = 1334;
  float m_RefenceHeight = 750;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Vec2 oldScreenSize_{0};
  Handle<Camera> m_Camera;
  float m_CameraOldorthographicSize = 0;

  TEMPLATE_FIELDS(CameraTest, Component, m_RefenceWidth, m_RefenceHeight)
};

}  // namespace tindlewick
