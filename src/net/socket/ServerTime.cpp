/*
 * Keeps one shared millisecond count that server updates overwrite and an optional background
 * thread advances between them. Writers take `lockObj`, while readers load the atomic without it;
 * starting and stopping the thread is serialised by `threadLock_`.
 */
#include "net/socket/ServerTime.h"

#include "engine/Engine.h"
#include "helpers/TimeHelper.h"

namespace tindlewick {

DateTime ServerTime::UtcNow() { return TimeHelper::MSToDateTime(LongTime()); }

void ServerTime::UpdateSeverTime(std::int64_t time) {
  const std::scoped_lock lock(lockObj);
  longTime_ = time;
}

void ServerTime::UpdateSeverTime(DateTime time) {
  const DateTime utc = time.Kind() == DateTimeKind::Utc ? time : time.WithKind(DateTimeKind::Local).ToUniversalTime();
  UpdateSeverTime((utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond);
}

void ServerTime::OutInit(int step) {
  const std::scoped_lock lock(threadLock_);
  // A second call while the clock runs is ignored, so its step does not replace the first.
  if (clockThread_.joinable() || step <= 0) return;
  threadFrame = step;
  Engine::I().onQuit.Add(this, &ServerTime::Stop);
  clockThread_ = std::jthread([this, step](std::stop_token stop) {
    std::mutex sleeping;
    std::unique_lock hold(sleeping);
    // The wait returns true as soon as a stop is requested, so `Stop` need not sit out a long
    // step.
    while (!wake_.wait_for(hold, stop, std::chrono::milliseconds(step), [&stop] { return stop.stop_requested(); })) {
      const std::scoped_lock change(lockObj);
      longTime_ += step;
    }
  });
}

void ServerTime::Stop() {
  const std::scoped_lock lock(threadLock_);
  if (!clockThread_.joinable()) return;
  clockThread_.request_stop();
  // Joining under `threadLock_` cannot deadlock, because the clock thread takes only `lockObj`.
  clockThread_.join();
  clockThread_ = {};
}

}  // namespace tindlewick
