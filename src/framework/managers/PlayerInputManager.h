#pragma once

#include <optional>

#include "framework/singletons/SingleObject.h"

namespace tindlewick {

/// Tells a single press of the back key from a double one, and can watch for a player who has gone idle.
class PlayerInputManager : public SingleObject<PlayerInputManager> {
 public:
  /// Calling it makes the component exist.
  void Init() {}
  /// Calls back, once, when nothing has been touched or pressed for more than `outTime` seconds.
  void StartCheckOpration(float outTime, Action callback);

  /// A release of the back key that no second one followed in time.
  Event<> onAnglePress;
  Event<> onDoublePrss;
  bool canUseEscapeBack = true;
  float doublePressInterval = 0.2f;

 protected:
  void OnUpdate() override;

 private:
  void CheckIdle();
  void CheckBackKey();

  /// Set while a first release waits for a second.
  std::optional<double> lastPressEscape;
  /// The first release went to the back key's captor, and so it is no single press of the game's.
  bool firstReleaseCaptured = false;

  bool isCheckOprationOutTime = false;
  double lastOprationTime = 0;
  float oprationOutime = 0;
  Action oprationOutTimeCallBack;
};

}  // namespace tindlewick
