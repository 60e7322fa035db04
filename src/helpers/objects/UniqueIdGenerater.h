#pragma once

#include <cstdint>
#include <mutex>

namespace tindlewick {

/// Makes ids of a 16-bit mask, 32 bits of Unix seconds and a 16-bit counter, from the top down. Any thread may call it.
class UniqueIdGenerater {
 public:
  static constexpr int kMaskShift = 48;

  /// While the mask is 0, the next id draws one at random.
  void SetMask(std::uint16_t newMask);
  std::int64_t GetUniqueId();

 private:
  std::mutex mutex_;
  std::uint64_t mask = 0;
  std::uint16_t value = 0;
};

}  // namespace tindlewick
