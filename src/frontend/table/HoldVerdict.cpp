#include "frontend/table/HoldVerdict.h"

#include <algorithm>

namespace tindlewick {
namespace {

constexpr float kLargestShortfall = 0.075f;
constexpr float kLargestShortfallWithTwoWildCards = 0.10f;
/// When even the best play is five new cards and the mean pay is below this, no hold is wrong.
constexpr float kHopelessMeanPay = 0.14f;

}  // namespace

bool IsGoodEnoughHold(const TrainerResult& result, const HoldPattern& hold, int wildCardsDealt) {
  const auto& [bestHold, bestTotal] = result.Best();
  if (hold == bestHold || (bestHold == HoldPattern{} && result.WinPerc < kHopelessMeanPay)) return true;

  const auto played = std::ranges::find(result.AllResult, hold, &TrainerResult::Entry::A);
  if (played == result.AllResult.end() || bestTotal == 0) return false;
  const float shortfall = static_cast<float>(bestTotal - played->B) / static_cast<float>(bestTotal);
  return shortfall < (wildCardsDealt == 2 ? kLargestShortfallWithTwoWildCards : kLargestShortfall);
}

}  // namespace tindlewick
