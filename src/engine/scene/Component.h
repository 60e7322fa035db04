#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/scene/Routine.h"
#include "helpers/Delegate.h"

/// States, once, the fields that a template may set and the methods that it may bind to events. These fields, and
/// nothing else, are carried over when a node is copied. It goes last in the class.
#define TEMPLATE_FIELDS(Class, Base, ...) \
 public:                                  \
  using Described = Class;                \
  using DescribedBase = Base;             \
  BOOST_DESCRIBE_CLASS(Class, (), (__VA_ARGS__), (), ())

namespace tindlewick {

class Node;
class Visual;

/// A piece of behaviour on a node. A derived class overrides the hooks that it needs.
///
/// When a subtree becomes active, children come before their parent and siblings in their order, so a screen finds
/// its parts ready. An exception that leaves a hook is logged and ends that hook only.
class Component : public Trackable {
 public:
  using Described = void;

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// Not yet known in the constructor.
  Node* GetNode() const { return node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the scene.
  bool IsLive() const { return live_; }

  /// Removes the component from its node at the end of the frame.
  void Destroy();
  /// Runs its last hooks and empties its handles now; the memory stays until the end of the frame.
  void DestroyNow();

  /// Runs the routine at once up to its first wait. It ends silently when the node is deactivated or the component is
  /// destroyed, and does not start on an inactive node.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRunning(RoutineId id) const;

  virtual Visual* AsVisual() { return nullptr; }

 protected:
  /// Once, when its node is first active in the scene, with every field of the template or scene set.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after it was first enabled: before its first update and before it is first drawn.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only after OnCreate. Handles into the dying subtree are still good.
  virtual void OnDestroy() {}

  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  /// At an orderly quit, before anything is saved or destroyed.
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class World;

  /// Runs the hooks that bring it in step with its node and its enabled flag.
  void Sync();
  void RunLastHooks();

  Node* node_ = nullptr;
  std::size_t liveSlot_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;
  bool dying_ = false;
  bool hostsRoutines_ = false;
};

}  // namespace tindlewick
