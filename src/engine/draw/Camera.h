#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Component.h"

namespace tindlewick {

/// A view of the world around its node, for turning screen points into world points and for rendering into a
/// texture. The screen itself needs none: it shows the world pixel for pixel.
class Camera : public Component {
 public:
  /// The first camera on an active node, or null.
  static Camera* Main();

  Vec2 ScreenToWorld(Vec2 screenPoint) const;
  /// Paints what lies below its node into `target`.
  void Render() const;

  bool orthographic = true;
  /// Half the height of the view, in world units; 0 shows the world at the screen's own scale.
  float orthographicSize = 0;
  std::shared_ptr<Texture> target;

 private:
  Affine WorldToView(Vec2 viewSize) const;

  TEMPLATE_FIELDS(Camera, Component, orthographic, orthographicSize)
};

}  // namespace tindlewick
