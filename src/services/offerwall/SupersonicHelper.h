#pragma once

#include "engine/scene/Component.h"

namespace tindlewick {

/// Tells the offerwall SDK who the player is, by the advertising id, once the player's consent allows it; and when the
/// app is paused.
class SupersonicHelper : public Component {
 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool isPaused) override;

 private:
  static void HandOverAdvertisingId();

  /// Only Android has an advertising id to hand over.
  bool waitsToHandOverId = false;
};

}  // namespace tindlewick
