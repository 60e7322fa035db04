#include "helpers/objects/UniqueIdGenerater.h"

#include "helpers/RandomHelper.h"
#include "helpers/TimeHelper.h"

namespace tindlewick {
namespace {

constexpr float kLargestRandomMask = 10'000;
constexpr int kSecondsShift = 16;

}  // namespace

void UniqueIdGenerater::SetMask(std::uint16_t newMask) {
  const std::scoped_lock lock(mutex_);
  mask = newMask;
}

std::int64_t UniqueIdGenerater::GetUniqueId() {
  const std::scoped_lock lock(mutex_);
  if (mask == 0) mask = static_cast<std::uint16_t>(RandomHelper::randomValue() * kLargestRandomMask);
  const std::uint64_t seconds = static_cast<std::uint32_t>(TimeHelper::NowSeconds());
  return static_cast<std::int64_t>(mask << kMaskShift | seconds << kSecondsShift | ++value);
}

}  // namespace tindlewick
