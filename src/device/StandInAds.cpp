/*
 * Plays full-screen ads with placards. An ad is loaded, shown once and has to be loaded again, as
 * Show uses up the loaded state; the supply decides at which of the two steps it fails.
 */
#include "device/StandInAds.h"

#include "device/Placard.h"
#include "engine/Engine.h"

namespace tindlewick {
namespace {

class PlacardAd final : public IFullScreenAd, public Trackable, public std::enable_shared_from_this<PlacardAd> {
 public:
  PlacardAd(AdKind kind, StandInAds::Supply supply) : kind_(kind), supply_(supply) {}

  void Load(const AdRequest&) override { Engine::I().Post({this, &PlacardAd::FinishLoad}); }
  bool IsLoaded() const override { return isLoaded_; }

  void Show() override {
    // The callbacks hold the ad, so it outlives a caller who lets go of it while the placard is
    // open. This needs an ad owned by a shared_ptr, as CreateAd makes it.
    const auto self = shared_from_this();
    if (!std::exchange(isLoaded_, false) || supply_ == StandInAds::Supply::Failing) {
      return Engine::I().Post([self] { self->onFailedToShow("the stand-in has nothing to show"); });
    }
    Placard& placard = Placard::Show(kind_ == AdKind::Rewarded ? "RewardedPlacard" : "InterstitialPlacard");
    // Set for both kinds, but it runs only when a countdown reaches its end.
    placard.onCountedDown = [self] { self->onUserEarnedReward(); };
    placard.onClosed = [self] { self->onClosed(); };
    onOpening();
  }

 private:
  void FinishLoad() {
    // Failing counts as loaded here, so that its error comes up in Show.
    isLoaded_ = supply_ != StandInAds::Supply::Missing;
    if (!isLoaded_) return onFailedToLoad("the stand-in has no ads");
    onLoaded();
  }

  AdKind kind_;
  StandInAds::Supply supply_;
  bool isLoaded_ = false;
};

}  // namespace

void StandInAds::Initialize(Action onComplete) { Engine::I().Post(std::move(onComplete)); }

std::shared_ptr<IFullScreenAd> StandInAds::CreateAd(AdKind kind, const std::string&) {
  return std::make_shared<PlacardAd>(kind, supply_);
}

}  // namespace tindlewick
