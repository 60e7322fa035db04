/*
 * Makes ads that act on the script's supply at the moment of each call, so a test may change it
 * between loading and showing. The script holds waiting ads weakly, and the ad on show strongly
 * until Close.
 */
#include "support/ScriptedAds.h"

#include "services/sdk/Sdks.h"

namespace tindlewick {

class ScriptedAds::Ad final : public IFullScreenAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(ScriptedAds& script, AdKind kind) : script_(script), isVideo_(kind == AdKind::Rewarded) {}

  void Load(const AdRequest&) override {
    ++(isVideo_ ? script_.videoRequests : script_.interstitialRequests);
    if (script_.supply == Supply::Missing) return onFailedToLoad("no fill");
    if (script_.supply == Supply::Pending) return script_.pending_.push_back(weak_from_this());
    FinishLoad();
  }

  void FinishLoad() {
    isLoaded_ = true;
    onLoaded();
  }

  bool IsLoaded() const override { return isLoaded_; }

  void Show() override {
    // Spent even when showing fails, so another try needs a new load.
    isLoaded_ = false;
    if (script_.supply == Supply::Failing) return onFailedToShow("broken ad");
    ++(isVideo_ ? script_.videosShown : script_.interstitialsShown);
    // Set before onOpening, so its handler already finds the ad showing.
    script_.showing_ = shared_from_this();
    onOpening();
  }

 private:
  ScriptedAds& script_;
  bool isVideo_;
  bool isLoaded_ = false;
};

ScriptedAds& ScriptedAds::PlugIn(Supply supply) {
  Sdks::I().mobileAds = std::make_shared<ScriptedAds>();
  I().supply = supply;
  return I();
}

ScriptedAds& ScriptedAds::I() { return dynamic_cast<ScriptedAds&>(*Sdks::I().mobileAds); }

void ScriptedAds::FinishLoads() {
  // The list is emptied first: an onLoaded handler may request another ad, which would otherwise
  // grow the list during the walk.
  for (const std::weak_ptr<Ad>& waiting : std::exchange(pending_, {})) {
    if (const auto ad = waiting.lock()) ad->FinishLoad();
  }
}

void ScriptedAds::Reward() {
  if (!showing_) throw std::logic_error("no ad is showing");
  showing_->onUserEarnedReward();
}

void ScriptedAds::Close() {
  if (!showing_) throw std::logic_error("no ad is showing");
  // Emptied before the callback, so the handler may show the next ad; the temporary keeps this one
  // alive until it returns.
  std::exchange(showing_, nullptr)->onClosed();
}

std::shared_ptr<IFullScreenAd> ScriptedAds::CreateAd(AdKind kind, const std::string&) {
  return std::make_shared<Ad>(*this, kind);
}

}  // namespace tindlewick
