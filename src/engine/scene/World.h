#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/RoutineRunner.h"

namespace tindlewick {

/// All nodes, and the running of their components' hooks.
class World {
 public:
  static World& I();

  World();
  ~World();

  /// The first active node of that name, or null.
  Node* FindNode(std::string_view name) const;
  /// The first such component on an active node, or null.
  template <class T>
  T* FindComponent() const {
    return stage_->GetInChildren<T>();
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    return stage_->GetAllInChildren<T>(includeInactive);
  }

  /// The unseen parent of the top nodes of the scene.
  Node* Stage() const { return stage_.get(); }
  /// The unseen, never active parent of loaded templates and of copies in the making.
  Node* Shelf() const { return shelf_.get(); }
  RoutineRunner& Routines() { return routines_; }
  void AtEndOfFrame(Action action) { endOfFrame_.push_back(std::move(action)); }

  // The steps of a frame and of the app's life, for the engine.

  void RunStarts();
  void RunUpdates() { RunForLive(&Component::OnUpdate); }
  void RunLateUpdates() { RunForLive(&Component::OnLateUpdate); }
  /// Carries out the deferred destructions and frees what has died.
  void EndFrame();
  void TellFocus(bool hasFocus);
  void TellPause(bool isPaused);
  void TellQuit();
  /// Moves the nodes to the top of the scene together: all are there and active before any hook runs.
  void Enter(const std::vector<Node*>& tops);
  /// Destroys the top nodes, newest first, other than those kept across scenes.
  void ClearScene();
  /// Destroys the scene and then the nodes that were kept.
  void ClearAll();

 private:
  friend class Component;
  friend class Node;

  void AddLive(Component& component);
  void RemoveLive(Component& component) { live_[component.liveSlot_] = nullptr; }
  void RunForLive(void (Component::*hook)());
  template <class F>
  void TellCreated(bool includeInactive, F tell);
  void Bury(std::shared_ptr<void> dead) { graveyard_.push_back(std::move(dead)); }

  std::unique_ptr<Node> stage_;
  std::unique_ptr<Node> shelf_;
  /// In the order of enabling. A disabled one leaves a hole until the end of the frame, so a pass never loses its
  /// place.
  std::vector<Component*> live_;
  std::vector<Handle<Component>> awaitingStart_;
  std::vector<Action> endOfFrame_;
  std::vector<std::shared_ptr<void>> graveyard_;
  RoutineRunner routines_;
};

}  // namespace tindlewick
