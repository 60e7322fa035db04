/*
 * Draws numbers, splits sums and picks distinct integers, using one generator shared by the
 * process. Each draw locks it through Shared() and unlocks it when the returned temporary dies.
 * The mutex is not recursive, so nothing may draw again while holding that result.
 */
#include "helpers/RandomHelper.h"

#include <algorithm>

#include "helpers/Clock.h"

namespace tindlewick::RandomHelper {
namespace {

constexpr int kNoLimit = -1;

/// All of the clock's bits: with fewer, a player would now and then be dealt an earlier day's cards again.
std::uint64_t SeedFromClock() { return Clock::Current().Now().time_since_epoch().count(); }

}  // namespace

detail::LockedGenerator detail::Shared() {
  static std::mutex mutex;
  static Xoshiro sRandom(SeedFromClock());
  return {std::unique_lock(mutex), sRandom};
}

void Seed(std::uint64_t seed) { detail::Shared().generator = Xoshiro(seed); }

Xoshiro Fork() { return Xoshiro(detail::Shared().generator()); }

float randomValue() { return static_cast<float>(detail::Shared()->NextDouble()); }

int Random(int min, int max) {
  // A min of 0 or more keeps max - min within int; other ranges go through the double overload.
  if (0 <= min && min < max) return min + static_cast<int>(detail::Shared()->Below(max - min));
  return static_cast<int>(Random(static_cast<double>(min), static_cast<double>(max)));
}

float Random(float min, float max) { return min + (max - min) * randomValue(); }

double Random(double min, double max) { return min + (max - min) * detail::Shared()->NextDouble(); }

std::vector<int> Alloc(int sum, int c, int max, int min) {
  if (max == kNoLimit) max = sum;
  if (c <= 0 || min <= 0 || sum < std::int64_t{c} * min || sum > std::int64_t{c} * max) return {};

  std::vector<int> parts;
  for (std::int64_t following = c - 1; following > 0; --following) {
    const auto highest = std::min<std::int64_t>(sum - following * min, max);
    // Leaves no more than the later parts can hold: for sum 10, c 3, max 4 and min 1, the first
    // part is at least 10 - 2 * 4 = 2.
    const auto lowest = std::max<std::int64_t>(min, sum - following * highest);
    parts.push_back(Random(static_cast<int>(lowest), static_cast<int>(highest + 1)));
    sum -= parts.back();
  }
  parts.push_back(sum);
  return parts;
}

std::vector<int> CreateIndexs(int c, int min, int max) {
  const std::int64_t available = std::int64_t{max} - min;
  if (c <= 0 || available < c) return {};

  // Holds the whole range before c are kept, so memory grows with max - min, not with c.
  std::vector<int> indexes(available);
  std::iota(indexes.begin(), indexes.end(), min);
  Confuse(indexes).resize(c);
  return indexes;
}

}  // namespace tindlewick::RandomHelper
