#include "data/DeferredSave.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveHealth.h"
#include "engine/scene/Guarded.h"
#include "framework/SchudleManger.h"

namespace tindlewick {
namespace {

/// How long a failed write waits before it is tried again.
constexpr float kRetrySeconds = 1;

/// Far from the keys that anything else would choose.
constexpr int kFirstSchedulerKey = std::numeric_limits<int>::min();

/// Every save that was ever made, by its wait. One that joins during a walk leaves the walk valid.
std::multimap<int, Handle<DeferredSave>>& Known() {
  static std::multimap<int, Handle<DeferredSave>> known;
  return known;
}

}  // namespace

DeferredSave::DeferredSave(Action write, int extraFrames)
    : DeferredSave(FileWrite([write = std::move(write)](const FileWriter::OnEnd& onEnd) {
                     write();
                     onEnd(nullptr);
                   }),
                   extraFrames) {}

DeferredSave::DeferredSave(FileWrite write, int extraFrames)
    : write_(std::move(write)),
      extraFrames_(extraFrames),
      schedulerKey_(kFirstSchedulerKey + static_cast<int>(Known().size())) {
  Known().emplace(extraFrames, this);
}

DeferredSave::~DeferredSave() { SaveHealth::Forget(this); }

void DeferredSave::FlushAll() {
  for (const auto& [wait, save] : Known()) {
    if (save) Guarded(Action(save.Get(), &DeferredSave::Flush));
  }
}

bool DeferredSave::IsLanding() {
  return std::ranges::any_of(Known(), [](const auto& known) { return known.second && known.second->landings_ > 0; });
}

void DeferredSave::Request() {
  isPending_ = true;
  // No frame follows a quit, and the scheduler may be gone already.
  if (Engine::I().IsQuitting()) return;
  SchudleManger::I().NextFrameCallOnce(schedulerKey_, extraFrames_, {this, &DeferredSave::Flush});
}

void DeferredSave::Flush() {
  if (!isPending_) return;
  isPending_ = false;
  ++landings_;
  const int cancels = cancels_;
  try {
    write_({this, [this, cancels](const std::exception* failure) { Landed(failure, cancels); }});
  } catch (const std::exception& error) {
    Landed(&error, cancels);
  }
}

void DeferredSave::Cancel() {
  isPending_ = false;
  isFailing_ = false;
  ++cancels_;
  SaveHealth::Forget(this);
}

void DeferredSave::Landed(const std::exception* failure, int cancels) {
  --landings_;
  if (cancels != cancels_) {
    // Of what is gone: nothing is tried again, and the health of what is there now is not its to tell.
    if (failure) Log::Error("a save of what is gone failed: " + Log::Describe(*failure));
    return;
  }
  if (!failure) {
    if (std::exchange(isFailing_, false)) Log::Info("a save that had failed holds again");
    return SaveHealth::Report(this, true);
  }
  // Pending again, and tried again in a moment; only the first of a run of failures is logged.
  isPending_ = true;
  if (!std::exchange(isFailing_, true)) Log::Error("a save failed: " + Log::Describe(*failure));
  SaveHealth::Report(this, false, failure->what());
  RetryLater();
}

void DeferredSave::RetryLater() {
  if (isRetrying_ || Engine::I().IsQuitting()) return;
  isRetrying_ = true;
  SchudleManger::I().Schudle({this,
                              [this] {
                                isRetrying_ = false;
                                Flush();
                              }},
                             kRetrySeconds, this);
}

}  // namespace tindlewick
