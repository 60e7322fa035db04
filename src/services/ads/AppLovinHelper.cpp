/*
 * Offers each event text to the interstitial and the video handler, which pick it out by the marks
 * in it and run the matching callback. A failed load also raises a public flag, which a loaded
 * event clears at once and OnUpdate clears after five seconds.
 */
#include "services/ads/AppLovinHelper.h"

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "framework/Util.h"

namespace tindlewick {
namespace {

constexpr float kBackOffSeconds = 5;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Counts only while the flag is up. At half a second per update the tenth one reaches 5, and both
// the flag and the count are reset.
void BackOff(bool& hasFailed, float& seconds) {
  if (!hasFailed) return;
  seconds += Time::Delta();
  if (seconds < kBackOffSeconds) return;
  seconds = 0;
  hasFailed = false;
}

}  // namespace

void AppLovinHelper::onAppLovinEventReceived(std::string_view ev) {
  TakeInterstitialEvent(ev);
  TakeVideoEvent(ev);
}

void AppLovinHelper::TakeInterstitialEvent(std::string_view ev) {
  if (Contains(ev, "DISPLAYEDINTER")) return;
  if (Contains(ev, "HIDDENINTER")) {
    interstitialAdClosed();
  } else if (Contains(ev, "LOADEDINTER")) {
    interstitialLoadFailed = false;
  } else if (ev == "LOADINTERFAILED") {
    Log::Debug("FAILED INTERSTITIAL");
    // Offline the flag stays as it was, so no back-off starts, yet the callback below still runs.
    if (Util::NetAvailable()) interstitialLoadFailed = true;
    interstitialAdLoadFailed();
  }
}

void AppLovinHelper::TakeVideoEvent(std::string_view ev) {
  if (Contains(ev, "REWARDAPPROVEDINFO")) {
    Log::Debug("REWARD");
  } else if (Contains(ev, "LOADEDREWARDED")) {
    videoLoadFailed = false;
  } else if (Contains(ev, "LOADREWARDEDFAILED")) {
    Log::Debug("FAILED VIDEO");
    if (Util::NetAvailable()) videoLoadFailed = true;
    videoAdLoadFailed();
  } else if (Contains(ev, "HIDDENREWARDED")) {
    Log::Debug("CLOSED");
    videoAdClosed();
  }
}

void AppLovinHelper::OnUpdate() {
  BackOff(interstitialLoadFailed, secCounterInterstitial);
  BackOff(videoLoadFailed, secCounterVideo);
}

}  // namespace tindlewick
