#pragma once

#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace tindlewick {

/// A sprite over the node's rectangle, or plain colour without one. A sprite with a border is nine-sliced.
class Image : public Graphic {
 public:
  const Sprite& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
  /// Gives the node the sprite's own size.
  void SetNativeSize();

  void Draw(DrawList& list, const DrawState& state) override;

  Sprite sprite;
  /// Shown in place of `sprite` while it is set.
  Sprite overrideSprite;
  /// Keeps the sprite's shape, as large as fits.
  bool preserveAspect = false;
  /// Scales a nine-slice border. A border too large for the rectangle shrinks evenly, so corners stay round.
  float borderScale = 1;

 protected:
  /// A derived image may build its own triangles. `rect` is the node's.
  virtual void FillMesh(Mesh& mesh, const Rect& rect) const;
  /// The sprite's sheet, at the size that suits the screen.
  DrawList::Paint SpritePaint(const DrawState& state) const;
  /// What is drawn for the shown sprite while the image draws: its material may show a frame of it, or cut it.
  const Sprite& DrawnSprite() const { return drawn_ ? drawn_ : ShownSprite(); }

 private:
  /// Units on the screen to a unit of the sprite.
  Vec2 Stretch(const Rect& rect) const;

  Sprite drawn_;

  TEMPLATE_FIELDS(Image, Graphic, sprite, preserveAspect, borderScale)
};

}  // namespace tindlewick
