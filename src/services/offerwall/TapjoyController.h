#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tindlewick {

/// Connects the second offerwall SDK, except on a share of the installs. Each install draws its lot once.
class TapjoyController : public Component {
 public:
  TapjoyController();

  static std::string TapjoySdkKey();

  void StartConnectTapjoy();
  /// Reads the share from the rollout file; 0 when that fails.
  Routine SendNetWorlk(Delegate<void(int)> action);
  /// Draws and stores the lot for a share in percent.
  void FromWebBack(int states);
  void Tapjoy_Init();
  void Tapjoy_Free() {}

  /// Whether the lot is drawn, and whether it keeps the SDK off.
  bool hasKay() const;
  bool GetValue() const;

  /// Without it the SDK is connected at once.
  bool usedCut = true;
  /// Without it the share is a fixed one.
  bool usedWeb = true;
  std::string url;
  std::string key = "IsActiveTapjoyAdSdk_1";

 protected:
  void OnStart() override;

  TEMPLATE_FIELDS(TapjoyController, Component, usedCut, usedWeb, url, key)
};

}  // namespace tindlewick
