/*
 * Runs actions on shared worker threads. Spawn wraps an action in a packaged task and queues it, a
 * worker takes it out, and what it throws ends up in the returned handle. One mutex guards the
 * pool's state, and one condition variable serves both the workers and JoinAll, so changes wake
 * all waiters.
 */
#include "helpers/ThreadHelper.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "helpers/Clock.h"

namespace tindlewick::ThreadHelper {
namespace {

class Pool {
 public:
  ~Pool() { JoinAll(); }

  void Add(std::packaged_task<void()> task) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(task));
    Staff();
  }

  void SetLimit(std::size_t limit) {
    const std::scoped_lock lock(mutex_);
    limit_ = limit;
    Staff();
  }

  // Must not be called from a task, whose own run would keep running_ above 0 for ever.
  void JoinAll() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && running_ == 0; });
    ++generation_;
    std::vector<std::thread> leaving = std::exchange(workers_, {});
    changed_.notify_all();
    lock.unlock();
    // Joined without the lock, which the workers need in order to see the new generation and
    // return.
    for (std::thread& worker : leaving) worker.join();
  }

 private:
  // The caller holds the lock. With 2 workers, 2 running and 1 waiting, a third starts unless the
  // limit is 2.
  void Staff() {
    while (workers_.size() < std::min(running_ + waiting_.size(), limit_)) {
      workers_.emplace_back(&Pool::Work, this, generation_);
    }
    changed_.notify_all();
  }

  void Work(int generation) {
    std::unique_lock lock(mutex_);
    while (true) {
      // Workers outlast a lowered limit, so the number of running tasks is checked here too.
      changed_.wait(lock, [&] { return generation != generation_ || (!waiting_.empty() && running_ < limit_); });
      if (generation != generation_) return;
      std::packaged_task<void()> task = std::move(waiting_.front());
      waiting_.pop_front();
      ++running_;
      lock.unlock();
      task();
      task = {};  // what the work owned is freed outside the lock
      lock.lock();
      --running_;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::packaged_task<void()>> waiting_;
  std::vector<std::thread> workers_;
  std::size_t running_ = 0;
  std::size_t limit_ = std::numeric_limits<std::size_t>::max();
  /// Workers of an earlier generation leave, even when another thread has spawned new work meanwhile.
  int generation_ = 0;
};

Pool& SharedPool() {
  static Pool pool;
  return pool;
}

}  // namespace

Task Spawn(Action action) {
  if (!action) return {};
  std::packaged_task<void()> task(std::move(action));
  Task handle = task.get_future();
  SharedPool().Add(std::move(task));
  return handle;
}

Task Delay(int millisecondsTimeout) {
  // Fixed now, so time in the queue counts: of 500 ms, 200 spent waiting for a worker leave 300 to
  // sleep.
  const Clock::Duration due = Clock::Current().Monotonic() + std::chrono::milliseconds(millisecondsTimeout);
  return Spawn([due] {
    Clock& clock = Clock::Current();
    clock.Sleep(std::max(due - clock.Monotonic(), Clock::Duration::zero()));
  });
}

// With a limit of 0, queued work would never start and JoinAll would wait for ever.
void SetMaxThreads(int count) { SharedPool().SetLimit(std::max(count, 1)); }

void JoinAll() { SharedPool().JoinAll(); }

}  // namespace tindlewick::ThreadHelper
