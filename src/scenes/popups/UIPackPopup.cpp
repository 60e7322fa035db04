/*
 * Offers coin packs, as a popup whose button grants the pack's coins and as a tile that only
 * counts down. Both keep the key of their pack and ask PackHandler for the remaining time anew at
 * every update. Neither runs a clock of its own.
 */
#include "scenes/popups/UIPackPopup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/templates/Bindings.h"
#include "scenes/SceneSound.h"
#include "scenes/offers/Countdown.h"
#include "scenes/offers/PackHandler.h"
#include "scenes/popups/CoinGrant.h"
#include "scenes/popups/InScene.h"

namespace tindlewick {

// The got-coins popup is found in the scene when none is named.
void UIPackPopup::OnCreate() { RequireBindings(*this, {"gotCoinsPopup"}); }

void UIPackPopup::Show(const std::string& key, Action updateCash_) {
  playFabID = key;
  ScenePopup::Show(std::move(updateCash_));
  const auto found = std::ranges::find(PackHandler::kPacks, key, &PackHandler::Pack::key);
  if (found != std::end(PackHandler::kPacks)) {
    headlineText->text = found->headline;
    baseCoinsText->text = found->baseCoinsText;
    coinsText->text = found->coinsText;
    bonusText->text = found->bonusText;
  }
  UpdateTime();
}

void UIPackPopup::UpdateTime() { timerText->text = Countdown(PackHandler::GetRemainingSeconds(playFabID)); }

void UIPackPopup::GoButtonPressed() {
  SceneSound::Button();
  // The offer closes before the grant, so the got-coins popup does not come up with it still open.
  Hide();
  GrantCoins(PackHandler::Find(playFabID).coins, updateCash, InScene(gotCoinsPopup));
}

// The back key takes the offer, as the big button does.
void UIPackPopup::OnLateUpdate() {
  if (TakeBackPress()) GoButtonPressed();
}

void PackModule::OnStart() {
  RequireBindings(*this);
  const bool flags[] = {isStarterPack, isExpertPack, isHighrollerPack};
  const auto chosen = std::ranges::find(flags, true);
  if (chosen == std::end(flags)) throw std::logic_error("a pack tile needs one of its three flags");
  // The flags must stand in the order of kPacks, as the position is the index: with only
  // isExpertPack set it is 1, and kPacks[1] gives the key.
  packPlayPrefID = std::string(PackHandler::kPacks[chosen - std::begin(flags)].key);
  OnUpdate();
}

void PackModule::OnUpdate() { timerText->text = Countdown(PackHandler::GetRemainingSeconds(packPlayPrefID)); }

}  // namespace tindlewick
