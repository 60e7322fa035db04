#pragma once

#include "engine/scene/Component.h"
#include "services/sdk/IOfferwallSdk.h"

namespace tindlewick {

/// Opens the offerwall and, while it is enabled, turns each credit into a coin of the scene front end's balance.
class OfferwallHandler : public Component {
 public:
  void ShowOfferwall();
  /// The answer comes later, and calls `updateCash` when it brings coins, once they are on disk.
  void CheckForCredits();
  void SetUpdateCashAction(Action action) { updateCash = std::move(action); }

  /// Refreshes the coin display of the screen that owns the handler.
  Action updateCash;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OfferwallClosedEvent() { CheckForCredits(); }
  void OfferwallAdCreditedEvent(const IOfferwallSdk::Credits& dict);
};

}  // namespace tindlewick
