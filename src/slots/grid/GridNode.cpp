/*
 * Ties a grid cell's data to the text and image of its scene node; a missing text or image is
 * skipped.
 */
#include "slots/grid/GridNode.h"

#include <cmath>

namespace tindlewick {

void ColorGridNode::Init(Node* cell) {
  obj = cell;
  UpdateTouchObjPos();
  text = cell->ChildCount() > 0 ? cell->Child(0)->Get<Text>() : nullptr;
  image = cell->Get<Image>();
  UpdateText();
  // Read here because ScaleText later overwrites the font size.
  if (text) _textStartSize = text->fontSize;
  if (image) _boxMaterial = image->material;
}

void ColorGridNode::UpdateTouchObjPos() const {
  if (obj) obj->SetLocalPosition(Vec2(pos));
}

void ColorGridNode::SetText(const std::string& shown) const {
  if (text) text->text = shown;
}

void ColorGridNode::ScaleText(float) const {
  // Rounds to a whole size: a width of 81 gives 40.5 and, in the default rounding mode, 40.
  if (text) text->fontSize = std::nearbyint(width / 2);
}

void ColorGridNode::SetColor(Color color) const {
  if (image) image->color = color;
}

void ColorGridNode::ShowHiddenText(bool isShow) const {
  if (text) text->GetNode()->SetActive(isShow);
}

void ColorGridNode::ShowHiddenBox(bool isShow) const {
  if (image) image->material = isShow ? _boxMaterial : nullptr;
}

}  // namespace tindlewick
