#pragma once

#include "engine/draw/Material.h"
#include "engine/ui/Image.h"

namespace tindlewick {

/// Gives the image of its node a material that plays its sprite as a sheet of frames. The settings go to the material
/// itself, so all its users share them and play in step.
class SpriteAnimatonCtrl : public Component {
 public:
  /// The sheet's columns, rows and frames.
  int widthCount = 0;
  int heightCount = 0;
  int allCount = 0;
  float speed = 1;
  std::shared_ptr<Material> animationMaterial;

 protected:
  void OnStart() override {
    if (!animationMaterial) return;
    GetNode()->Require<Image>()->material = animationMaterial;
    animationMaterial->shader = Shader::SpriteSheet;
    animationMaterial->floats["_Speed"] = speed;
    animationMaterial->floats["_HriCount"] = static_cast<float>(widthCount);
    animationMaterial->floats["_VerCount"] = static_cast<float>(heightCount);
    animationMaterial->floats["_AllCount"] = static_cast<float>(allCount);
  }

  TEMPLATE_FIELDS(SpriteAnimatonCtrl, Component, widthCount, heightCount, allCount, speed, animationMaterial)
};

}  // namespace tindlewick
