#include "helpers/FileWriter.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "helpers/SafeFile.h"

namespace tindlewick::FileWriter {
namespace {

struct Job {
  std::filesystem::path path;
  std::function<void()> write;
  std::vector<OnEnd> onEnds;
};

struct Ended {
  std::vector<OnEnd> onEnds;
  std::exception_ptr failure;
};

class Writer {
 public:
  Writer() : thread_(&Writer::Work, this) {}
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  /// What is queued is still written.
  ~Writer() {
    {
      const std::scoped_lock lock(mutex_);
      isStopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  void Add(Job job) {
    const std::scoped_lock lock(mutex_);
    const auto same = std::ranges::find(queue_, job.path, &Job::path);
    if (same != queue_.end()) {
      job.onEnds.insert(job.onEnds.begin(), same->onEnds.begin(), same->onEnds.end());
      queue_.erase(same);
    }
    queue_.push_back(std::move(job));
    changed_.notify_all();
  }

  std::vector<Ended> TakeEnded() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(ended_, {});
  }

  void WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !isWriting_; });
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return isStopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      Job job = std::move(queue_.front());
      queue_.pop_front();
      isWriting_ = true;
      lock.unlock();
      const std::exception_ptr failure = Run(job.write);
      job.write = nullptr;  // what the write owned is freed outside the lock
      lock.lock();
      isWriting_ = false;
      ended_.push_back({std::move(job.onEnds), failure});
      changed_.notify_all();
    }
  }

  static std::exception_ptr Run(const std::function<void()>& write) {
    try {
      write();
    } catch (const std::exception&) {
      return std::current_exception();
    } catch (...) {
      return std::make_exception_ptr(std::runtime_error("a write threw something that is no exception"));
    }
    return nullptr;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queue_;
  std::vector<Ended> ended_;
  bool isWriting_ = false;
  bool isStopping_ = false;
  /// Last, so that it starts once the rest is there.
  std::thread thread_;
};

/// The writer of this process, if it has one or `make` asks for it. A forked child has none of its parent's threads,
/// so it leaves the parent's writer as it was, unused, and makes its own.
Writer* Current(bool make) {
  static std::unique_ptr<Writer> writer;
  static pid_t owner = getpid();
  if (owner != getpid()) {
    [[maybe_unused]] Writer* const parents = writer.release();
    owner = getpid();
  }
  if (!writer && make) writer = std::make_unique<Writer>();
  return writer.get();
}

/// Tells every listener, and then rethrows the first thing that one of them threw.
void Tell(const std::vector<Ended>& ends) {
  std::exception_ptr thrown;
  const auto tell = [&](const OnEnd& onEnd, const std::exception* failure) {
    try {
      onEnd(failure);
    } catch (...) {
      if (!thrown) thrown = std::current_exception();
    }
  };
  for (const Ended& ended : ends) {
    try {
      if (ended.failure) std::rethrow_exception(ended.failure);
      for (const OnEnd& onEnd : ended.onEnds) tell(onEnd, nullptr);
    } catch (const std::exception& failure) {
      for (const OnEnd& onEnd : ended.onEnds) tell(onEnd, &failure);
    }
  }
  if (thrown) std::rethrow_exception(thrown);
}

}  // namespace

void Add(const std::filesystem::path& path, std::function<void()> write, OnEnd onEnd) {
  Job job{path, std::move(write), {}};
  if (onEnd) job.onEnds.push_back(std::move(onEnd));
  Current(true)->Add(std::move(job));
}

void Write(const std::filesystem::path& path, std::string content, OnEnd onEnd) {
  Add(
      path, [path, content = std::move(content)] { SafeFile::Write(path, content); }, std::move(onEnd));
}

void TakeEnded() {
  if (Writer* const writer = Current(false)) Tell(writer->TakeEnded());
}

void Finish() {
  if (Writer* const writer = Current(false)) writer->WaitUntilIdle();
  TakeEnded();
}

}  // namespace tindlewick::FileWriter
