#include "scenes/popups/UIShopPopup.h"

#include "data/CoinBalance.h"
#include "data/PlayerPrefKeys.h"
#include "data/cloud/PlayFabHandler.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoredSettings.h"
#include "scenes/SceneSound.h"
#include "scenes/offers/CoinGift.h"
#include "scenes/offers/Countdown.h"
#include "scenes/offers/PackHandler.h"
#include "scenes/popups/CoinGrant.h"
#include "scenes/popups/InScene.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/platform/MGF.h"

namespace tindlewick {
namespace {

bool MusicIsOn() { return Engine::I().Stored().GetInt(PlayerPrefKeys::IsAmbientOn) == 1; }

void SaveToCloud() {
  if (PlayFabHandler* cloud = PlayFabHandler::instance()) cloud->SaveDataToCloud();
}

void SetActive(Node* node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

void UIShopPopup::Show(Action updateCash_) {
  ScenePopup::Show(std::move(updateCash_));
  SetActive(activityIndicator, false);
  UpdatePacks();
}

void UIShopPopup::UpdatePacks() {
  for (Node* node : {startPackSingleButton.Get(), expertPackSingleButton.Get(), highrollerPackSingleButton.Get(),
                     startPackMultiButton.Get(), expertPackMultiButton.Get(), highrollerPackMultiButton.Get(),
                     singlePackHolder.Get(), multiPackHolder.Get()}) {
    SetActive(node, false);
  }
  const bool active[] = {PackHandler::IsStarterPackActive(), PackHandler::IsExpertPackActive(),
                         PackHandler::IsHighrollerPackActive()};
  const int count = PackHandler::GetActivePackQuantity();
  if (count == 1) {
    SetActive(singlePackHolder, true);
    Node* buttons[] = {startPackSingleButton, expertPackSingleButton, highrollerPackSingleButton};
    for (int i = 0; i < 3; ++i) SetActive(buttons[i], active[i]);
  } else if (count == 2) {
    SetActive(multiPackHolder, true);
    Node* buttons[] = {startPackMultiButton, expertPackMultiButton, highrollerPackMultiButton};
    for (int i = 0; i < 3; ++i) SetActive(buttons[i], active[i]);
  }
}

void UIShopPopup::CloseButtonPressed() {
  if (activityIndicator && activityIndicator->IsActive()) return;
  ClosingPopup::CloseButtonPressed();
}

void UIShopPopup::OnUpdate() {
  const int remaining = CoinGift::GetInstance().GetRemainingSeconds();
  if (!CollectCoinsText) return;
  CollectCoinsText->text = remaining > 0 ? "NEXT BONUS:\n" + Countdown(remaining)
                                         : "COLLECT " + std::to_string(CoinGift::coinsPerGift) + " COINS";
}

void UIShopPopup::CollectCoinsButtonPressed() {
  SceneSound::Button();
  CoinGift& gift = CoinGift::GetInstance();
  if (gift.GetRemainingSeconds() > 0) return;
  MGF::analytics.TrackEvent(AnalyticsHandlerAdjust::BONUS_COLLECTED);
  CoinBalance::Grant(CoinGift::coinsPerGift);
  if (updateCash) updateCash();
  gift.ReceiveGift();
  SaveToCloud();
}

void UIShopPopup::WatchVideoButtonPressed() {
  SceneSound::Button();
  MGF::analytics.TrackEvent(AnalyticsHandlerAdjust::VIDEOS_INITIATED);
  SetActive(activityIndicator, true);
  if (MusicIsOn()) SceneSound::SetMusicFactor(0);
  if (rewardedVideo) rewardedVideo->Play();
}

void UIShopPopup::RestoreMusic() {
  if (MusicIsOn()) SceneSound::SetMusicFactor(1);
}

void UIShopPopup::OnUnskippableVideoAdOpended() { SetActive(activityIndicator, false); }

void UIShopPopup::OnUnskippableVideoAdFinished() {
  RestoreMusic();
  SetActive(activityIndicator, false);
  CoinBalance::Grant(kVideoCoins);
  if (updateCash) updateCash();
  SaveToCloud();
}

void UIShopPopup::OnUnskippableVideoAdAborted() {
  RestoreMusic();
  Log::Warning("Video Ad Aborted");
  SetActive(activityIndicator, false);
}

void UIShopPopup::ItemButtonPressed(int item) {
  SceneSound::Button();
  if (item < 1 || item > static_cast<int>(packageCoins.size())) return;
  GrantCoins(packageCoins[item - 1], updateCash, InScene(gotCoinsPopup));
}

void UIShopPopup::PackButtonPressed(std::string packKey) {
  SceneSound::Button();
  GrantCoins(PackHandler::Find(packKey).coins, updateCash, InScene(gotCoinsPopup));
}

}  // namespace tindlewick
