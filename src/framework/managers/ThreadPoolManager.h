#pragma once

#include <any>

#include "framework/singletons/SingleSysObj.h"
#include "helpers/ThreadHelper.h"

namespace tindlewick {

/// Caps the process's worker pool from its first use on, and queues work there.
class ThreadPoolManager : public SingleSysObj<ThreadPoolManager> {
 public:
  static constexpr int kMostThreads = 5;

  void Init() override { ThreadHelper::SetMaxThreads(kMostThreads); }

  /// The work must own all that it needs.
  void DoThing(Delegate<void(const std::any&)> work, std::any state = {}) {
    ThreadHelper::Spawn([work = std::move(work), state = std::move(state)] { work(state); });
  }
};

}  // namespace tindlewick
