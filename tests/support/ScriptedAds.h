#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/sdk/IMobileAdsSdk.h"

namespace tindlewick {

/// A mobile ads SDK that answers at once, shows nothing on the screen, and leaves the end of an ad to the test.
///
///   Driver app({.prepare = [] { ScriptedAds::PlugIn(ScriptedAds::Supply::Missing); }});
///   ScriptedAds::I().supply = ...
class ScriptedAds final : public IMobileAdsSdk {
 public:
  /// Ads load and show; fail to load; load and then fail to show; or wait for `FinishLoads`.
  enum class Supply { Loaded, Missing, Failing, Pending };

  static ScriptedAds& PlugIn(Supply supply = Supply::Loaded);
  /// The one that is plugged in.
  static ScriptedAds& I();

  /// Loads the ads that were asked for while the supply was Pending.
  void FinishLoads();
  bool IsShowing() const { return showing_ != nullptr; }
  /// These two throw when no ad is showing.
  void Reward();
  void Close();

  void Initialize(Action onComplete) override { onComplete(); }
  std::shared_ptr<IFullScreenAd> CreateAd(AdKind kind, const std::string& adUnitId) override;

  Supply supply = Supply::Loaded;
  /// The ads asked for, and those that reached the screen.
  int interstitialRequests = 0;
  int videoRequests = 0;
  int interstitialsShown = 0;
  int videosShown = 0;

 private:
  class Ad;

  std::vector<std::weak_ptr<Ad>> pending_;
  std::shared_ptr<Ad> showing_;
};

}  // namespace tindlewick
