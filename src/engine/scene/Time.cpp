#include "engine/scene/Time.h"

#include <algorithm>

namespace tindlewick::Time {
namespace {

/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr double kLongestFrame = 1.0 / 3;

double now = 0;
double unscaledNow = 0;
float delta = 0;
float unscaledDelta = 0;
float timeScale = 1;
std::int64_t frameCount = 0;

}  // namespace

double Now() { return now; }
float Delta() { return delta; }
double UnscaledNow() { return unscaledNow; }
float UnscaledDelta() { return unscaledDelta; }
std::int64_t FrameCount() { return frameCount; }
float Scale() { return timeScale; }
void SetScale(float scale) { timeScale = std::max(scale, 0.0f); }

void BeginFrame(double realSeconds) {
  const double scaled = std::min(realSeconds, kLongestFrame) * timeScale;
  now += scaled;
  delta = static_cast<float>(scaled);
  unscaledNow += realSeconds;
  unscaledDelta = static_cast<float>(realSeconds);
  ++frameCount;
}

}  // namespace tindlewick::Time
