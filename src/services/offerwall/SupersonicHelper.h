#pragma once

#include "engine/scene/Component.h"

namespace tindlewick {

/// Tells the offerwall SDK who the player is, by the advertising id, and when the app is paused.
class SupersonicHelper : public Component {
 protected:
  void OnStart() override;
  void OnPause(bool isPaused) override;
};

}  // namespace tindlewick
