#pragma once

#include "engine/scene/Node.h"
#include "services/platform/SharedEvent.h"

namespace tindlewick {

/// Gives plain objects a turn in every frame.
class EngineScriptUpdater : public Component {
 public:
  static inline SharedEvent<> onUpdate;

 protected:
  void OnStart() override { GetNode()->KeepAcrossScenes(); }
  void OnUpdate() override { onUpdate(); }
};

}  // namespace tindlewick
