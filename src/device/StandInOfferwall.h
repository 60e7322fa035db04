#pragma once

#include "device/Placard.h"
#include "services/sdk/IOfferwallSdk.h"

namespace tindlewick {

/// A placard that says there are no offers, and so never any credits.
class StandInOfferwall final : public IOfferwallSdk, public Trackable {
 public:
  void SetUserId(const std::string&) override {}
  void SetConsent(bool) override {}
  void SetPaused(bool) override {}
  void ShowOfferwall(const std::string& placement) override;
  void RequestCredits() override;

 private:
  Handle<Placard> placard_;
};

}  // namespace tindlewick
