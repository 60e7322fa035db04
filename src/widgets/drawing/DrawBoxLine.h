#pragma once

#include "engine/draw/Material.h"
#include "engine/ui/Image.h"

namespace tindlewick {

/// Puts a material that draws a box line on the image of its node, and takes it off. The line is as wide as the rate
/// says. Nothing without an image.
class DrawBoxLine : public Component {
 public:
  void UpdateScaleRate(float rate) {
    if (OwnImage() && OwnImage()->material) OwnImage()->material->floats["_ScaleRate"] = rate;
  }
  void ClearnBoxLine() {
    if (OwnImage()) OwnImage()->material = nullptr;
  }
  void SetBoxlineMatri(std::shared_ptr<Material> material, bool isShow = false) {
    if (!OwnImage()) return;
    boxlineMatri = std::move(material);
    if (isShow) ShowBoxLine();
  }
  void ShowBoxLine() {
    if (!OwnImage() || !boxlineMatri) return;
    boxlineMatri->shader = Shader::BoxLine;
    OwnImage()->material = boxlineMatri;
  }

 private:
  Image* OwnImage() const { return GetNode()->Get<Image>(); }

  std::shared_ptr<Material> boxlineMatri;

  TEMPLATE_FIELDS(DrawBoxLine, Component, boxlineMatri, UpdateScaleRate, ClearnBoxLine, ShowBoxLine)
};

}  // namespace tindlewick
