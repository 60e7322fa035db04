/*
 * Answers for haptics, a second ad network and a second offerwall without doing anything the
 * player could notice. The ad network posts its events, so a caller hears of them after its own
 * call has returned, while the offerwall counts as connected at once.
 */
#pragma once

#include "engine/Engine.h"
#include "services/sdk/IHapticFacility.h"
#include "services/sdk/ISecondAdNetworkSdk.h"
#include "services/sdk/ISecondOfferwallSdk.h"

// Stand-ins for the SDKs of which the player never sees anything.
namespace tindlewick {

class NoHaptics final : public IHapticFacility {
 public:
  bool IsSupported() const override { return false; }
};

/// Starts, and never has an ad.
class IdleAdNetwork final : public ISecondAdNetworkSdk, public Trackable {
 public:
  void Start(const std::string&, const std::string&) override { Engine::I().Post({this, &IdleAdNetwork::FinishStart}); }
  void SetAutoCacheAds(bool) override {}
  bool IsInitialized() const override { return isInitialized_; }
  bool HasInterstitial() const override { return false; }
  // Only a rewarded video reports the failure; for an interstitial the lack shows in
  // HasInterstitial alone.
  void Cache(AdKind kind) override {
    if (kind == AdKind::Rewarded) Engine::I().Post({this, [this] { onRewardedVideoFailedToLoad(); }});
  }
  // Reports the close without a reward, so that a caller who waits for the close can go on.
  void Show(AdKind kind) override {
    Engine::I().Post(
        {this, [this, kind] { (kind == AdKind::Rewarded ? onRewardedVideoClosed : onInterstitialClosed)(); }});
  }

 private:
  void FinishStart() {
    // Set before the event, so that a listener who asks IsInitialized already gets true.
    isInitialized_ = true;
    onInitialized(true);
  }

  bool isInitialized_ = false;
};

/// Connects to nothing.
class IdleOfferwall final : public ISecondOfferwallSdk {
 public:
  void Connect(const std::string&) override { isConnected_ = true; }
  bool IsConnected() const override { return isConnected_; }
  void SetPrivacyPolicy(const OfferwallPrivacyPolicy&) override {}
  std::string Version() const override { return "stand-in"; }

 private:
  bool isConnected_ = false;
};

}  // namespace tindlewick
