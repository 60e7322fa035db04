#include "engine/platform/SaveHealth.h"

#include <algorithm>
#include <vector>

namespace tindlewick::SaveHealth {
namespace {

struct State {
  std::vector<const void*> failing;
  Event<bool> onChange;
};

/// Never destroyed, so that stores which outlive it, as static ones may, can still be forgotten.
State& TheState() {
  static State* const state = new State;
  return *state;
}

}  // namespace

void Report(const void* store, bool saved) {
  State& state = TheState();
  const bool wasFailing = !state.failing.empty();
  const auto found = std::ranges::find(state.failing, store);
  if (saved && found != state.failing.end()) state.failing.erase(found);
  if (!saved && found == state.failing.end()) state.failing.push_back(store);
  if (wasFailing != !state.failing.empty()) state.onChange(!state.failing.empty());
}

void Forget(const void* store) {
  // Quietly: a store goes away at a quit too, when nothing is left to tell.
  std::erase(TheState().failing, store);
}

bool IsFailing() { return !TheState().failing.empty(); }

Event<bool>& OnChange() { return TheState().onChange; }

}  // namespace tindlewick::SaveHealth
