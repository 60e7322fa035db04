/*
 * Takes a component through its life. Changes to its enabled flag, its node's activity or its
 * dying flag lead to Sync, which compares the state they call for with live_ and runs the hooks
 * for the difference.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Guarded.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace tindlewick {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node_) Sync();
}

void Component::Destroy() { World::I().AtEndOfFrame({this, &Component::DestroyNow}); }

void Component::DestroyNow() {
  if (dying_) return;
  // The hooks come before EndLife, while handles to the component still work.
  RunLastHooks();
  EndLife();
  node_->Remove(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
  if (dying_ || !node_->IsActiveInHierarchy()) return RoutineId::None;
  hostsRoutines_ = true;
  return World::I().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { World::I().Routines().Stop(id); }

void Component::StopAllRoutines() {
  if (std::exchange(hostsRoutines_, false)) World::I().Routines().StopAll(*this);
}

bool Component::IsRunning(RoutineId id) const { return World::I().Routines().IsRunning(id); }

void Component::Sync() {
  const auto inScene = [this] { return !dying_ && node_->IsActiveInHierarchy(); };
  if (!inScene()) StopAllRoutines();
  if (inScene() && !std::exchange(created_, true)) Guarded([this] { OnCreate(); });

  // Asked again, because OnCreate may have deactivated the node or destroyed the component.
  const bool live = inScene() && enabled_;
  if (live == live_) return;
  // Set before the hooks, so a hook that leads back here does not run them twice.
  live_ = live;
  if (live) {
    World::I().AddLive(*this);
    Guarded([this] { OnEnable(); });
  } else {
    World::I().RemoveLive(*this);
    Guarded([this] { OnDisable(); });
  }
}

void Component::RunLastHooks() {
  if (std::exchange(dying_, true)) return;
  // With dying_ set this can only switch off: it stops the routines and, if live, runs OnDisable.
  Sync();
  if (created_) Guarded([this] { OnDestroy(); });
}

}  // namespace tindlewick
