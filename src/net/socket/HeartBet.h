#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "framework/singletons/SingleSysObj.h"

namespace tindlewick {

/// While the socket client is connected and AppConfigs::OpenHeartBet is on, sends the heartbeat (NetMessage HeartBet,
/// an empty text) every `heartBetInterval`, and closes the connection once the server clock has stood more than
/// `serverInteval` ms past the last frame. The server clock moves only with frames or with ServerTime::OutInit.
class HeartBet : public SingleSysObj<HeartBet> {
 public:
  /// For every frame that arrives.
  void UpdateSeverTime(std::int64_t serverTime);
  /// Sends one heartbeat and starts the thread, unless it runs already.
  void Start();
  /// Asks the thread to stop and joins it. Never from the thread itself.
  void StopHeartBet();
  bool IsRunning() const { return alive_; }

  std::chrono::milliseconds heartBetInterval{5000};
  /// In milliseconds of the server clock.
  std::int64_t serverInteval = 8000;

 private:
  void Beat(const std::stop_token& stop);

  std::atomic<std::int64_t> lastTimeReciveTime = 0;
  std::atomic<bool> alive_ = false;
  std::mutex threadLock_;
  std::condition_variable_any wake_;
  std::jthread heartBetThread;
};

}  // namespace tindlewick
