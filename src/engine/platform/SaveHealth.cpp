#include "engine/platform/SaveHealth.h"

#include <algorithm>
#include <vector>

namespace tindlewick::SaveHealth {
namespace {

struct Failing {
  const void* store;
  std::string what;
};

struct State {
  std::vector<Failing> failing;
  Event<bool> onChange;
};

/// Never destroyed, so that stores which outlive it, as static ones may, can still be forgotten.
State& TheState() {
  static State* const state = new State;
  return *state;
}

}  // namespace

void Report(const void* store, bool saved, std::string what) {
  State& state = TheState();
  const bool wasFailing = !state.failing.empty();
  const auto found = std::ranges::find(state.failing, store, &Failing::store);
  if (saved) {
    if (found != state.failing.end()) state.failing.erase(found);
  } else if (found != state.failing.end()) {
    found->what = std::move(what);
  } else {
    state.failing.push_back({store, std::move(what)});
  }
  if (wasFailing != !state.failing.empty()) state.onChange(!state.failing.empty());
}

void Forget(const void* store) {
  // Quietly: a store goes away at a quit too, when nothing is left to tell.
  std::erase_if(TheState().failing, [store](const Failing& failing) { return failing.store == store; });
}

bool IsFailing() { return !TheState().failing.empty(); }

std::vector<std::string> WhatIsNotSaved() {
  std::vector<std::string> what;
  for (const Failing& failing : TheState().failing) what.push_back(failing.what);
  return what;
}

Event<bool>& OnChange() { return TheState().onChange; }

}  // namespace tindlewick::SaveHealth
