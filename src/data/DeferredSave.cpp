#include "data/DeferredSave.h"

#include <limits>
#include <map>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Guarded.h"
#include "framework/SchudleManger.h"

namespace tindlewick {
namespace {

/// Far from the keys that anything else would choose.
constexpr int kFirstSchedulerKey = std::numeric_limits<int>::min();

/// Every save that was ever made, by its wait. One that joins during a walk leaves the walk valid.
std::multimap<int, Handle<DeferredSave>>& Known() {
  static std::multimap<int, Handle<DeferredSave>> known;
  return known;
}

}  // namespace

DeferredSave::DeferredSave(Action write, int extraFrames)
    : write_(std::move(write)),
      extraFrames_(extraFrames),
      schedulerKey_(kFirstSchedulerKey + static_cast<int>(Known().size())) {
  Known().emplace(extraFrames, this);
}

void DeferredSave::FlushAll() {
  for (const auto& [wait, save] : Known()) {
    if (save) Guarded(Action(save.Get(), &DeferredSave::Flush));
  }
}

void DeferredSave::Request() {
  isPending_ = true;
  // No frame follows a quit, and the scheduler may be gone already.
  if (Engine::I().IsQuitting()) return;
  SchudleManger::I().NextFrameCallOnce(schedulerKey_, extraFrames_, {this, &DeferredSave::Flush});
}

void DeferredSave::Flush() {
  if (!isPending_) return;
  try {
    write_();
  } catch (const std::exception& error) {
    // Still pending: the next change or the quit tries again.
    Log::Error("a save failed: " + Log::Describe(error));
    return;
  }
  isPending_ = false;
}

}  // namespace tindlewick
