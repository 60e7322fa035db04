#pragma once

#include "services/ads/IAdsStrategy.h"

namespace tindlewick {

/// Serves every ad from the mobile ads SDK. The second network is started and never asked.
class GoogleAdsStrategy final : public IAdsStrategy, public Trackable {
 public:
  void Init() override;
  bool ForLoadingInster() override { return InterAdIsLoad(); }
  bool InterAdIsLoad() override;
  void LoadInterAd() override;
  void ShowInterAd(Action onOverAds) override;
  bool VideoAdIsLoadOk() override;
  void LoadVideoAD(const Action& callback) override;
  void LoadVideoAddCallback(bool isOk) override;
  void PlayVideoAD(Delegate<void(bool)> callBack) override;

 private:
  void OnAdClosedEvent() { std::exchange(onAdsCloseEvent, {})(); }

  Action onAdsCloseEvent;
};

}  // namespace tindlewick
