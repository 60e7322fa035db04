/*
 * Photographs the placards that stand in for ads and the offerwall, and both pages of the consent
 * popup. The ads are initialised before any is shown, and each ad placard is closed before the
 * next opens. The consent story starts in the services scene, where PrivacyConsentHandler has its
 * instance.
 */
#include "Story.h"
#include "services/ads/AdsSuperManager.h"
#include "services/consent/PrivacyConsentHandler.h"
#include "services/sdk/IOfferwallSdk.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {
namespace {

const Story kPlacards("placards", [](Shoot& shoot) {
  Driver& app = shoot.Start();
  AdsSuperManager& ads = AdsSuperManager::I();
  ads.Init();
  app.Wait(0.5);

  ads.ShowInterAd({});
  app.Wait(1);
  shoot.Take("placard-interstitial");
  app.Tap("InterstitialPlacard/Close");

  ads.PlayVideoAD({});
  app.Wait(2.5);
  shoot.Take("placard-rewarded");
  app.Tap("RewardedPlacard/Close");

  Sdks::I().offerwall->ShowOfferwall("DefaultOfferWall");
  app.Wait(0.5);
  shoot.Take("placard-offerwall");
});

const Story kConsent("consent", [](Shoot& shoot) {
  Driver& app = shoot.Start({.scene = "services"});
  app.Wait(0.5);
  PrivacyConsentHandler::instance()->ShowConsentPopup();
  app.Wait(0.5);
  shoot.Take("consent-question");
  app.Tap("ConsentPopup/No");
  app.Wait(0.5);
  shoot.Take("consent-refusal");
});

}  // namespace
}  // namespace tindlewick
