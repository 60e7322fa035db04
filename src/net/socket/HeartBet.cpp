/*
 * Runs a timer thread that sends heartbeats and watches for silence from the server. Arriving
 * frames refresh `lastTimeReciveTime` through `UpdateSeverTime`, and `Beat` compares it with the
 * server clock after each wait.
 */
#include "net/socket/HeartBet.h"

#include "framework/definitions/AppConfigs.h"
#include "net/socket/NetProtocol.h"
#include "net/socket/NetworkManager.h"
#include "net/socket/ServerTime.h"

namespace tindlewick {

void HeartBet::UpdateSeverTime(std::int64_t serverTime) {
  ServerTime::I().UpdateSeverTime(serverTime);
  lastTimeReciveTime = serverTime;
}

void HeartBet::Start() {
  if (!AppConfigs::OpenHeartBet) return;
  const std::scoped_lock lock(threadLock_);
  if (alive_) return;
  // A thread that ended by itself is only waiting to be joined.
  if (heartBetThread.joinable()) heartBetThread.join();
  // Silence is counted from this start, not from a frame of an earlier connection.
  lastTimeReciveTime = ServerTime::LongTime();
  NetworkManager::StaticSendStringMessage(NetMessage::HeartBet, "", MsgBase::kNoMsgId);
  // Set before the thread exists; set afterwards, it could overwrite the false of a thread that
  // has already ended.
  alive_ = true;
  heartBetThread = std::jthread([this](std::stop_token stop) {
    Beat(stop);
    alive_ = false;
  });
}

void HeartBet::Beat(const std::stop_token& stop) {
  std::mutex sleeping;
  std::unique_lock hold(sleeping);
  // A stop request ends the wait at once, so `StopHeartBet` need not sit out an interval.
  while (!wake_.wait_for(hold, stop, heartBetInterval, [&stop] { return stop.stop_requested(); })) {
    if (ServerTime::LongTime() - lastTimeReciveTime > serverInteval) {
      NetworkManager::Close(true);
      return;
    }
    if (!NetworkManager::Connected()) return;
    NetworkManager::StaticSendStringMessage(NetMessage::HeartBet, "", MsgBase::kNoMsgId);
  }
}

void HeartBet::StopHeartBet() {
  const std::scoped_lock lock(threadLock_);
  if (!heartBetThread.joinable()) return;
  heartBetThread.request_stop();
  heartBetThread.join();
  heartBetThread = {};
}

}  // namespace tindlewick
