#pragma once

#include "engine/draw/Visual.h"

namespace tindlewick {

struct Material;

/// Something with a colour that draws: an image, a text, a line.
class Graphic : public Visual {
 public:
  Color color;
  /// Its rectangle stops taps. A control needs no graphic for that; a background or a dimmer does.
  bool raycastTarget = false;
  std::shared_ptr<Material> material;

  TEMPLATE_FIELDS(Graphic, Visual, color, raycastTarget, material)
};

}  // namespace tindlewick
