#pragma once

#include "helpers/Delegate.h"

namespace tindlewick {

/// A write that waits a little, so that a burst of changes costs one write, and that is not forgotten when the app
/// stops first. A write that throws stays pending and is tried again every second until it holds; the first failure
/// of a run is logged as an error, and `SaveHealth` hears of each. Main thread only.
class DeferredSave : public Trackable {
 public:
  /// `write` runs in the frame after the first request, or that many frames later still.
  explicit DeferredSave(Action write, int extraFrames = 0);
  ~DeferredSave();
  DeferredSave(const DeferredSave&) = delete;
  DeferredSave& operator=(const DeferredSave&) = delete;

  /// Writes all that is pending, the shortest wait first: so the records reach the store before it goes to disk.
  /// Failures are logged.
  static void FlushAll();

  void Request();
  /// Writes now, if a write is pending.
  void Flush();
  void Cancel() { isPending_ = false; }
  bool IsPending() const { return isPending_; }

 private:
  void RetryLater();

  Action write_;
  int extraFrames_;
  int schedulerKey_;
  bool isPending_ = false;
  bool isFailing_ = false;
  bool isRetrying_ = false;
};

}  // namespace tindlewick
