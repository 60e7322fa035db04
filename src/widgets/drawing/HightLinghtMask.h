#pragma once

#include "engine/ui/Image.h"

namespace tindlewick {

/// A dimmer with a rectangular hole: the spotlight on one control. Taps do not know of the hole.
class HightLinghtMask : public Image {
 public:
  /// Takes the place of the hole anew. Drawing does so itself.
  void DoUpdate();

  void Draw(DrawList& list, const DrawState& state) override;

  /// The hole lies where this node is on the screen, wherever it is in the tree. While there is none, or it is not
  /// active itself, the whole image is drawn.
  Handle<Node> mask;
  /// The one point of the sprite that colours the frame.
  Vec2 uvCenter{0.5f};

 protected:
  void FillMesh(Mesh& mesh, const Rect& rect) const override;

 private:
  /// In this node's space.
  std::optional<Rect> hole_;

  TEMPLATE_FIELDS(HightLinghtMask, Image, mask, uvCenter)
};

}  // namespace tindlewick
