#pragma once

#include "helpers/Delegate.h"
#include "helpers/FileWriter.h"

namespace tindlewick {

/// A write that waits a little, so that a burst of changes costs one write, and that is not forgotten when the app
/// stops first. A write that fails stays pending and is tried again every second until it holds; the first failure
/// of a run is logged as an error, and `SaveHealth` hears of each. Main thread only.
class DeferredSave : public Trackable {
 public:
  /// A write that hands its file to the FileWriter with `onEnd`, so that the save holds once the writer says so.
  using FileWrite = Delegate<void(const FileWriter::OnEnd& onEnd)>;

  /// `write` runs in the frame after the first request, or that many frames later still. It holds when it returns.
  explicit DeferredSave(Action write, int extraFrames = 0);
  ~DeferredSave();
  explicit DeferredSave(FileWrite write, int extraFrames = 0);
  DeferredSave(const DeferredSave&) = delete;
  DeferredSave& operator=(const DeferredSave&) = delete;

  /// Writes all that is pending, the shortest wait first: so the records reach the store before it goes to disk.
  /// Failures are logged.
  static void FlushAll();
  /// Some save's write has not ended yet, held or failed. It changes only where the frame takes the writer's answers.
  static bool IsLanding();

  void Request();
  /// Writes now, if a write is pending.
  void Flush();
  /// For a store or record that goes away: what is pending is dropped and fails no longer, and a write handed over
  /// before that fails later is not tried again, so that nothing writes what is gone.
  void Cancel();
  bool IsPending() const { return isPending_; }

 private:
  void Landed(const std::exception* failure, int cancels);
  void RetryLater();

  FileWrite write_;
  int extraFrames_;
  int schedulerKey_;
  /// Writes handed over whose end has not been told.
  int landings_ = 0;
  /// How often it was cancelled: a write handed over before the last cancel is of what is gone.
  int cancels_ = 0;
  bool isPending_ = false;
  bool isFailing_ = false;
  bool isRetrying_ = false;
};

}  // namespace tindlewick
