/*
 * Collects one graphic per node of the subtree and rewrites its colour. Alpha is set directly;
 * brightness and saturation go through Hsv, where one field is replaced before converting back.
 */
#include "widgets/drawing/ColorTool.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tindlewick::ColorTool {
namespace {

/// A colour in the HSV model, with the hue held as the fully saturated, fully bright colour.
struct Hsv {
  explicit Hsv(const Color& color) : brightness(std::max({color.r, color.g, color.b})), alpha(color.a) {
    const float low = std::min({color.r, color.g, color.b});
    // A grey has no hue, and the division below would be by zero. The red default does not show at
    // saturation 0.
    if (brightness <= low) return;
    saturation = 1 - low / brightness;
    // Stretches the channels to 0..1: (0.8, 0.4, 0.4) has brightness 0.8, saturation 0.5 and hue
    // (1, 0, 0).
    hue = (Vec3(color.r, color.g, color.b) - low) / (brightness - low);
  }

  Color ToColor() const {
    const Vec3 rgb = Lerp(Vec3(1), hue, saturation) * brightness;
    return {rgb.r, rgb.g, rgb.b, alpha};
  }

  Vec3 hue{1, 0, 0};
  float saturation = 0;
  float brightness;
  float alpha;
};

std::vector<Graphic*> GraphicsOf(const Node* target) {
  std::vector<Graphic*> graphics;
  if (!target) return graphics;
  for (const Node* node : target->Subtree()) {
    Graphic* const image = node->Get<Image>();
    if (Graphic* graphic = image ? image : node->Get<Graphic>()) graphics.push_back(graphic);
  }
  return graphics;
}

// The member pointer picks the field to replace. Brightness 0 leaves plain black, from which a
// later call cannot recover the hue or saturation.
void SetAspect(const Node* target, float Hsv::*aspect, float value) {
  const auto change = [=](Color& color) {
    Hsv hsv(color);
    hsv.*aspect = Clamp01(value);
    color = hsv.ToColor();
  };
  for (Graphic* graphic : GraphicsOf(target)) {
    if (auto* label = dynamic_cast<Text*>(graphic); label && label->outline > 0) change(label->outlineColor);
    change(graphic->color);
  }
}

}  // namespace

void SetAlpha(const Node* target, float alpha) {
  for (Graphic* graphic : GraphicsOf(target)) graphic->color.a = alpha;
}

void SetBrightness(const Node* target, float brightness) { SetAspect(target, &Hsv::brightness, brightness); }

void SetSaturation(const Node* target, float saturation) { SetAspect(target, &Hsv::saturation, saturation); }

}  // namespace tindlewick::ColorTool
