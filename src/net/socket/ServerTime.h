#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "framework/singletons/SingleSysObj.h"
#include "helpers/DateTime.h"

namespace tindlewick {

/// The game server's clock, in milliseconds since 1970 UTC: every frame that arrives sets it, and `OutInit` can keep
/// it going between frames. 0 until set.
class ServerTime : public SingleSysObj<ServerTime> {
 public:
  static std::int64_t LongTime() { return longTime_; }
  static DateTime UtcNow();

  void UpdateSeverTime(std::int64_t time);
  /// A time not marked UTC is taken as local time.
  void UpdateSeverTime(DateTime time);

  /// Starts a thread that adds `threadFrame` ms to the clock every `threadFrame` ms, until `Stop` or the quit.
  void OutInit(int threadFrame);
  /// Asks the clock thread to stop and joins it.
  void Stop();

 private:
  static inline std::atomic<std::int64_t> longTime_ = 0;

  std::mutex lockObj;
  int threadFrame = 0;
  std::mutex threadLock_;
  std::condition_variable_any wake_;
  std::jthread clockThread_;
};

}  // namespace tindlewick
