#pragma once

#include "engine/draw/Visual.h"

// Components that act on their node's whole subtree.
namespace tindlewick {

/// Fades the subtree as one, and can let taps pass through it.
class CanvasGroup : public Visual {
 public:
  void Modify(DrawState& state) const override {
    state.tint.a *= Clamp01(alpha);
    state.takesTaps &= blocksRaycasts;
  }

  float alpha = 1;
  bool blocksRaycasts = true;

  TEMPLATE_FIELDS(CanvasGroup, Visual, alpha, blocksRaycasts)
};

/// Shows, and lets taps reach, only what lies within the node's rectangle.
class RectMask : public Visual {
 public:
  void Modify(DrawState& state) const override {
    state.clip = state.clip.Intersection(state.toWorld.Bounds(state.rect));
  }
};

/// Lifts the subtree above everything of a lower layer, later siblings included. All else is in layer 0.
class Lift : public Visual {
 public:
  void Modify(DrawState& state) const override { state.layer = std::max(state.layer, layer); }

  int layer = 1;

  TEMPLATE_FIELDS(Lift, Visual, layer)
};

}  // namespace tindlewick
