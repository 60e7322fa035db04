#pragma once

#include <atomic>

#include "helpers/Clock.h"

namespace tindlewick {

/// The clock in use while it exists. Time passes only when it is told to, and sleeping takes none.
class VirtualClock final : public Clock {
 public:
  /// Noon UTC of 3 March 2025.
  static constexpr WallTime kStart{std::chrono::seconds(1'741'003'200)};

  explicit VirtualClock(WallTime start = kStart) : wallOffset_(start.time_since_epoch()) { Replace(this); }
  ~VirtualClock() override { Replace(nullptr); }

  Duration Monotonic() const override { return elapsed_; }
  WallTime Now() const override {
    return WallTime(wallOffset_.load() + std::chrono::floor<WallTime::duration>(elapsed_.load()));
  }
  void Sleep(Duration duration) override { Advance(duration); }

  void Advance(Duration duration) { elapsed_ = elapsed_.load() + duration; }
  /// Moves the calendar alone, forwards or backwards, as a player who sets the phone's clock does.
  void ShiftWallTime(Duration shift) {
    wallOffset_ = wallOffset_.load() + std::chrono::floor<WallTime::duration>(shift);
  }

 private:
  std::atomic<Duration> elapsed_{};
  /// In the ticks of the calendar, which reach the last year a date holds.
  std::atomic<WallTime::duration> wallOffset_;
};

}  // namespace tindlewick
