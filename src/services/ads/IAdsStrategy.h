#pragma once

#include "helpers/Delegate.h"

namespace tindlewick {

/// What the ad manager needs of an ad network.
class IAdsStrategy {
 public:
  virtual ~IAdsStrategy() = default;

  /// Starts the networks and asks for the first ads.
  virtual void Init() = 0;

  /// Both tell whether an interstitial is loaded; the loading screen polls the first.
  virtual bool ForLoadingInster() = 0;
  virtual bool InterAdIsLoad() = 0;
  virtual void LoadInterAd() = 0;
  /// `onOverAds` runs when the ad closes or fails to show, or at once when none is loaded.
  virtual void ShowInterAd(Action onOverAds) = 0;

  virtual bool VideoAdIsLoadOk() = 0;
  /// Makes sure that a video is loading or loaded. The callback runs at once.
  virtual void LoadVideoAD(const Action& callback) = 0;
  virtual void LoadVideoAddCallback(bool isOk) = 0;
  /// Calls the callback once: with true when the reward was earned, with false when the video ends without it or
  /// fails to show, and with false at once when there is no video to show.
  virtual void PlayVideoAD(Delegate<void(bool)> callBack) = 0;
};

}  // namespace tindlewick
