/*
 * Runs coroutines in slices: Start takes a routine up to its first wait, and ResumeDue and
 * ResumeAtEndOfFrame carry it on once that wait is over. Both go through Resume, which notes when
 * the new wait began and when it is due, for IsDue to test later. Stopped and finished entries
 * stay in the list, marked as ended, until Sweep.
 */
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/scene/Guarded.h"
#include "engine/scene/Time.h"

namespace tindlewick {
namespace {

double ClockOf(const Wait& wait) { return wait.until == Wait::Until::RealTime ? Time::UnscaledNow() : Time::Now(); }

}  // namespace

RoutineId RoutineRunner::Start(const Component& host, Routine routine) {
  const RoutineId id{++lastId_};
  Running& running = *running_.emplace_back(std::make_unique<Running>(Running{id, &host, std::move(routine)}));
  // Must be set before the first resume, because a wait is written through this pointer. Awaited
  // routines inherit it, so a whole chain shares one Progress.
  running.routine.coroutine_.promise().progress = &running.progress;
  running.progress.innermost = running.routine.coroutine_;
  Resume(running);
  return id;
}

void RoutineRunner::Stop(RoutineId id) {
  for (const auto& running : running_) running->ended |= running->id == id;
}

void RoutineRunner::StopAll(const Component& host) {
  for (const auto& running : running_) running->ended |= running->host == &host;
}

bool RoutineRunner::IsRunning(RoutineId id) const {
  return std::ranges::any_of(running_, [id](const auto& running) { return running->id == id && !running->ended; });
}

void RoutineRunner::ResumeDue() {
  // The count is taken first, so a routine started during the pass, which Start has already run
  // once, is left for a later pass.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (IsDue(*running_[i])) Resume(*running_[i]);
  }
}

void RoutineRunner::ResumeAtEndOfFrame() {
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    Running& running = *running_[i];
    if (!running.ended && running.progress.wait.until == Wait::Until::EndOfFrame) Resume(running);
  }
}

void RoutineRunner::Sweep() {
  std::erase_if(running_, [](const auto& running) { return running->ended; });
}

void RoutineRunner::Resume(Running& running) {
  running.progress.innermost.resume();
  running.waitFrame = Time::FrameCount();
  running.due = ClockOf(running.progress.wait) + running.progress.wait.seconds;
  if (!running.routine.coroutine_.done()) return;
  running.ended = true;
  Guarded([&] { running.routine.RethrowFailure(); });
}

bool RoutineRunner::IsDue(const Running& running) {
  const Wait& wait = running.progress.wait;
  if (running.ended || wait.until == Wait::Until::EndOfFrame) return false;
  // NextFrame is due at once by the clock, so the frame test alone holds it back until the next
  // frame.
  return Time::FrameCount() > running.waitFrame && ClockOf(wait) >= running.due;
}

}  // namespace tindlewick
