/*
 * Hands out coins as a timed gift, a video reward, a coin package or a running pack, and passes
 * updateCash along so that the coin texts follow. Gift and video ask for a cloud save only once
 * their coins are granted. Two states hold the popup steady meanwhile: isGranting_ freezes the
 * gift label until the coins are stored, and the activity indicator blocks the close button until
 * the video opens or ends.
 */
#include "scenes/popups/UIShopPopup.h"

#include "data/CoinBalance.h"
#include "data/PlayerPrefKeys.h"
#include "data/cloud/PlayFabHandler.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoredSettings.h"
#include "engine/templates/Bindings.h"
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

}  // namespace

// The got-coins popup is found in the scene when none is named.
void UIShopPopup::OnCreate() { RequireBindings(*this, {"gotCoinsPopup"}); }

void UIShopPopup::Show(Action updateCash_) {
  ScenePopup::Show(std::move(updateCash_));
  activityIndicator->SetActive(false);
  UpdatePacks();
}

void UIShopPopup::UpdatePacks() {
  // Everything is hidden first, since the popup is reused and an offer may have ended since the
  // last time.
  for (Node* node : {startPackSingleButton.Get(), expertPackSingleButton.Get(), highrollerPackSingleButton.Get(),
                     startPackMultiButton.Get(), expertPackMultiButton.Get(), highrollerPackMultiButton.Get(),
                     singlePackHolder.Get(), multiPackHolder.Get()}) {
    node->SetActive(false);
  }
  const bool active[] = {PackHandler::IsStarterPackActive(), PackHandler::IsExpertPackActive(),
                         PackHandler::IsHighrollerPackActive()};
  const int count = PackHandler::GetActivePackQuantity();
  // One running pack uses the single layout and two use the double one; any other count leaves
  // both holders hidden. The buttons must stand in the same order as the entries of active.
  if (count == 1) {
    singlePackHolder->SetActive(true);
    Node* buttons[] = {startPackSingleButton, expertPackSingleButton, highrollerPackSingleButton};
    for (int i = 0; i < 3; ++i) buttons[i]->SetActive(active[i]);
  } else if (count == 2) {
    multiPackHolder->SetActive(true);
    Node* buttons[] = {startPackMultiButton, expertPackMultiButton, highrollerPackMultiButton};
    for (int i = 0; i < 3; ++i) buttons[i]->SetActive(active[i]);
  }
}

void UIShopPopup::CloseButtonPressed() {
  if (activityIndicator->IsActive()) return;
  ClosingPopup::CloseButtonPressed();
}

void UIShopPopup::OnUpdate() {
  if (!isGranting_) ShowGift();
}

void UIShopPopup::ShowGift() {
  const int remaining = CoinGift::GetInstance().GetRemainingSeconds();
  CollectCoinsText->text = remaining > 0 ? "NEXT BONUS:\n" + Countdown(remaining)
                                         : "COLLECT " + std::to_string(CoinGift::coinsPerGift) + " COINS";
}

void UIShopPopup::CollectCoinsButtonPressed() {
  SceneSound::Button();
  CoinGift& gift = CoinGift::GetInstance();
  // A press during the wait only makes the sound. As ReceiveGift starts the new wait before the
  // grant, a second press stops here too.
  if (gift.GetRemainingSeconds() > 0) return;
  MGF::analytics.TrackEvent(AnalyticsHandlerAdjust::BONUS_COLLECTED);
  // The new wait goes to disk with the coins, and the label keeps its offer until they are there.
  gift.ReceiveGift();
  isGranting_ = true;
  CoinBalance::GrantAndTell(CoinGift::coinsPerGift, {this, &UIShopPopup::GiftStored});
}

void UIShopPopup::GiftStored() {
  // From here OnUpdate may write the label again; the direct call brings it up to date without
  // waiting for the next update.
  isGranting_ = false;
  ShowGift();
  updateCash();
  SaveToCloud();
}

void UIShopPopup::WatchVideoButtonPressed() {
  SceneSound::Button();
  MGF::analytics.TrackEvent(AnalyticsHandlerAdjust::VIDEOS_INITIATED);
  activityIndicator->SetActive(true);
  // The music is silenced by a factor, which leaves the stored setting alone, and only when it is
  // on; RestoreMusic makes the same check.
  if (MusicIsOn()) SceneSound::SetMusicFactor(0);
  rewardedVideo->Play();
}

void UIShopPopup::RestoreMusic() {
  if (MusicIsOn()) SceneSound::SetMusicFactor(1);
}

void UIShopPopup::OnUnskippableVideoAdOpended() { activityIndicator->SetActive(false); }

void UIShopPopup::OnUnskippableVideoAdFinished() {
  RestoreMusic();
  activityIndicator->SetActive(false);
  // The lambda holds a copy of updateCash and not the popup, so it does not rest on the popup's
  // state when the coins are stored.
  CoinBalance::GrantAndTell(kVideoCoins, [updateCash = updateCash] {
    updateCash();
    SaveToCloud();
  });
}

void UIShopPopup::OnUnskippableVideoAdAborted() {
  RestoreMusic();
  Log::Warning("Video Ad Aborted");
  activityIndicator->SetActive(false);
}

void UIShopPopup::ItemButtonPressed(int item) {
  SceneSound::Button();
  // Items count from 1: item 1 takes packageCoins[0], while 0 or a number past the last package is
  // ignored after the sound.
  if (item < 1 || item > static_cast<int>(packageCoins.size())) return;
  GrantCoins(packageCoins[item - 1], updateCash, InScene(gotCoinsPopup));
}

void UIShopPopup::PackButtonPressed(std::string packKey) {
  SceneSound::Button();
  GrantCoins(PackHandler::Find(packKey).coins, updateCash, InScene(gotCoinsPopup));
}

}  // namespace tindlewick
