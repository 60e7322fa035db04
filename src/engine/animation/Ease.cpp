/*
 * Maps a share of time to a share of the way, one formula for each curve. Out curves are built
 * from `rest`, the time still to go, which mirrors the matching In curve.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace tindlewick {
namespace {

constexpr float kOvershoot = 1.70158f;

// Negative until t is about 0.63, with a lowest value near -0.1: at 0.5 it gives about -0.088.
float InBack(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

/// A fall and three ever lower hops, each a parabola.
float OutBounce(float t) {
  const float x = t * 2.75f;
  const auto hop = [x](float middle, float peak) { return (x - middle) * (x - middle) + peak; };
  // The parabolas all reach 1 where they meet, at x = 1, 2 and 2.5, so the curve has no jumps.
  if (x < 1) return hop(0, 0);
  if (x < 2) return hop(1.5f, 0.75f);
  return x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::OutCirc: return std::sqrt(1 - rest * rest);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(rest);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

}  // namespace tindlewick
