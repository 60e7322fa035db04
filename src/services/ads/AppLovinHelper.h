#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace tindlewick {

/// Turns the event texts of a third ad network into callbacks, and remembers a failed load for a few seconds.
class AppLovinHelper : public Component {
 public:
  void onAppLovinEventReceived(std::string_view ev);

  Action interstitialAdClosed;
  Action interstitialAdLoadFailed;
  Action videoAdClosed;
  Action videoAdLoadFailed;
  bool interstitialLoadFailed = false;
  bool videoLoadFailed = false;

 protected:
  void OnUpdate() override;

 private:
  void TakeInterstitialEvent(std::string_view ev);
  void TakeVideoEvent(std::string_view ev);

  float secCounterInterstitial = 0;
  float secCounterVideo = 0;
};

}  // namespace tindlewick
