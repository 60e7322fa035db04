/*
 * Tints the graphics from a list that pairs each with its original colour, and resets them from
 * the same list.
 */
#include "widgets/drawing/ColorGroup.h"

namespace tindlewick {

void ColorGroup::SetColorGroup(Node* obj, Color color, bool isAdd) {
  if (!obj) return;
  if (ColorGroup* group = isAdd ? obj->GetOrAdd<ColorGroup>() : obj->Get<ColorGroup>()) group->SetColor(color);
}

void ColorGroup::SetColor(Color color) {
  Remember();
  for (const auto& [graphic, original] : allGraphics) {
    if (graphic) graphic->color = color;
  }
}

void ColorGroup::ResetColor() {
  for (const auto& [graphic, original] : allGraphics) {
    if (graphic) graphic->color = original;
  }
}

void ColorGroup::Remember() {
  // Taken once: remembering again after a tint would store the tint as the original. Graphics
  // added later are therefore not covered.
  if (!allGraphics.empty()) return;
  for (Graphic* graphic : GetNode()->GetAllInChildren<Graphic>(true)) allGraphics.push_back({graphic, graphic->color});
}

}  // namespace tindlewick
