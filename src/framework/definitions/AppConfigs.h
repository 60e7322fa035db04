#pragma once

#include "framework/log/MyLogLevel.h"
#include "helpers/RandomHelper.h"

/// Switches that the boot object sets before anything else runs.
namespace tindlewick::AppConfigs {

inline bool IsOpenLevel = false;
/// The device bridge installs its crash handler.
inline bool CollectCrashInfo = true;
/// Rewarded ads are neither loaded nor shown.
inline bool IsCloseAds = false;
/// The socket client sends its heartbeat.
inline bool OpenHeartBet = false;
/// The socket client holds back what it receives, each time for NetDealy seconds.
inline bool IsTestBadNet = false;
/// The gate of Util's print operations.
inline MyLogLevel logLevel = MyLogLevel::Exception;

inline float NetDealy() {
  constexpr float kLongestSeconds = 5;
  return RandomHelper::randomValue() * kLongestSeconds;
}

}  // namespace tindlewick::AppConfigs
