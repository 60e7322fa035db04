/*
 * Holds the node tree and runs component hooks over lists that the hooks themselves may change.
 * AddLive puts a component in the live list and, if it has not started, in the start queue;
 * RunStarts marks it as started, and RunForLive skips it until then. Removal only nulls a slot, so
 * passes go by index, and EndFrame closes the gaps and frees the dead.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/scene/Guarded.h"

namespace tindlewick {
namespace {

World* instance = nullptr;

Node* FindActive(const Node& parent, std::string_view name) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node* const child = parent.Child(i);
    if (!child->IsActive()) continue;
    // The child itself is tested before its descendants, so the search runs depth first in child
    // order. An inactive child hides all that is below it.
    if (Node* found = child->name == name ? child : FindActive(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

World& World::I() {
  if (!instance) throw std::logic_error("the engine is not running");
  return *instance;
}

World::World() : stage_(new Node("Stage")), shelf_(new Node("Shelf")) {
  stage_->activeInHierarchy_ = true;
  instance = this;
}

World::~World() { instance = nullptr; }

Node* World::FindNode(std::string_view name) const { return FindActive(*stage_, name); }

void World::RunStarts() {
  // A start may create further components, which join the end of the list.
  for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {
    Component* const component = awaitingStart_[i];
    // The exchange stands last so that a component which is not live stays unmarked; AddLive then
    // queues it again when it is next enabled. One queued twice starts only once.
    if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
    Guarded([component] { component->OnStart(); });
  }
  awaitingStart_.clear();
}

void World::EndFrame() {
  // Runs a copy, since an action may queue another and so move the vector's contents while it
  // runs. The added one still runs in this loop.
  for (std::size_t i = 0; i < endOfFrame_.size(); ++i) Guarded(Action(endOfFrame_[i]));
  endOfFrame_.clear();

  std::erase(live_, nullptr);
  // RemoveLive finds its entry by slot, so the slots must follow the compaction: from A, null, C,
  // the component C moves from slot 2 to slot 1.
  for (std::size_t slot = 0; slot < live_.size(); ++slot) live_[slot]->liveSlot_ = slot;
  routines_.Sweep();
  // A destructor may destroy nodes of its own, which are buried meanwhile.
  while (!graveyard_.empty()) std::exchange(graveyard_, {}).clear();
}

template <class F>
void World::TellCreated(bool includeInactive, F tell) {
  for (Component* component : FindComponents<Component>(includeInactive)) {
    if (component->created_ && !component->dying_) Guarded([&] { tell(*component); });
  }
}

void World::TellFocus(bool hasFocus) {
  TellCreated(false, [hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void World::TellPause(bool isPaused) {
  TellCreated(false, [isPaused](Component& component) { component.OnPause(isPaused); });
}

void World::TellQuit() {
  TellCreated(true, [](Component& component) { component.OnQuit(); });
}

void World::Enter(const std::vector<Node*>& tops) {
  std::vector<Component*> touched;
  for (Node* top : tops) {
    stage_->Adopt(top->Detach());
    top->SpreadActivity(touched);
  }
  for (Component* component : touched) component->Sync();
}

void World::ClearScene() {
  // A copy, because destroying a top node takes it off the stage during the loop.
  const std::vector<Node*> tops = stage_->Children();
  for (auto top = tops.rbegin(); top != tops.rend(); ++top) {
    if (!(*top)->keptAcrossScenes_) (*top)->DestroyNow();
  }
}

void World::ClearAll() {
  ClearScene();
  // A last hook may call on a service that is already gone, which creates it anew.
  while (stage_->ChildCount() > 0) stage_->Child(stage_->ChildCount() - 1)->DestroyNow();
  // Drops the actions still queued, so that EndFrame here does not run them on a scene that is
  // gone.
  endOfFrame_.clear();
  EndFrame();
}

void World::AddLive(Component& component) {
  component.liveSlot_ = live_.size();
  live_.push_back(&component);
  if (!component.started_) awaitingStart_.emplace_back(&component);
}

void World::RunForLive(void (Component::*hook)()) {
  // A component enabled during the pass lands beyond this count and waits for the next pass.
  for (std::size_t slot = 0, count = live_.size(); slot < count; ++slot) {
    Component* const component = live_[slot];
    if (component && component->started_) Guarded([&] { (component->*hook)(); });
  }
}

}  // namespace tindlewick
