#include "data/WhenStored.h"

#include <deque>

#include "data/DeferredSave.h"
#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Guarded.h"
#include "framework/SchudleManger.h"

namespace tindlewick {
namespace {

std::deque<Action>& Waiting() {
  static std::deque<Action> waiting;
  return waiting;
}

/// The one loop that tells what waits, oldest first; it ends when nothing is left.
bool TellOnceStored(float /*allPassTime*/, int /*callTimes*/) {
  if (IsStoring()) return true;
  std::deque<Action>& waiting = Waiting();
  // A tell may ask for another, which waits for the next pass.
  for (std::size_t left = waiting.size(); left > 0; --left) {
    const Action tell = std::move(waiting.front());
    waiting.pop_front();
    Guarded(tell);
  }
  return !waiting.empty();
}

}  // namespace

bool IsStoring() { return DeferredSave::IsLanding() || !Engine::I().Stored().HasLanded(); }

void WhenStored(Action tell) {
  if (Engine::I().IsQuitting()) return;
  Waiting().push_back(std::move(tell));
  // The scheduler keeps one loop of a condition.
  SchudleManger::I().PerFrame(TellOnceStored);
}

}  // namespace tindlewick
