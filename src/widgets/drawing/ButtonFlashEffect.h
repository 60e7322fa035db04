#pragma once

#include "engine/draw/Material.h"
#include "engine/ui/Image.h"

namespace tindlewick {

/// Gives the image of its node its own copy of a material that sweeps a light over it.
class ButtonFlashEffect : public Component {
 public:
  std::shared_ptr<Material> LightMaterial;
  Sprite LightSprite;
  float OffsetX = 0;
  float OffsetY = 0;
  float MoveSpeed = 1;
  float LightAlpha = 1;
  /// What the image had before.
  std::shared_ptr<Material> noLightMaterial;

 protected:
  void OnStart() override {
    if (!LightMaterial) return;
    const auto lightMaterial = std::make_shared<Material>(*LightMaterial);
    noLightMaterial = std::exchange(GetNode()->Require<Image>()->material, lightMaterial);
    lightMaterial->shader = Shader::LightSweep;
    lightMaterial->textures["_SourceNewTex_1"] = LightSprite;
    lightMaterial->floats["AnimatedMouvementUV_X_1"] = OffsetX;
    lightMaterial->floats["AnimatedMouvementUV_Y_1"] = OffsetY;
    lightMaterial->floats["AnimatedMouvementUV_Speed_1"] = MoveSpeed;
    lightMaterial->floats["_Add_Fade_1"] = LightAlpha;
  }

  TEMPLATE_FIELDS(ButtonFlashEffect, Component, LightMaterial, LightSprite, OffsetX, OffsetY, MoveSpeed, LightAlpha)
};

}  // namespace tindlewick
