/*
 * Runs the coin shop. A press on a pack adds lucky rounds and grants its coins, then plays a sound
 * and tells whoever opened the shop. The video button is usable only while an ad is ready, which
 * OnUpdate polls for after the start and again after each viewing.
 */
#include "frontend/popups/ListChargeUICtrl.h"

#include "data/player/PDM.h"
#include "data/player/PlayerGOD.h"
#include "engine/platform/Log.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/SoundType.h"
#include "frontend/common/Rewards.h"
#include "poker/PokerCF.h"
#include "services/ads/AdsSuperManager.h"

namespace tindlewick {
namespace {

/// In the order of the template's goods.
constexpr std::array kPacks = {2'760'000, 1'000'000, 260'000, 100'000, 40'000, 20'000};
constexpr int kLuckyRoundsPerPack = 30;

void PlayCoinSound() { PokerCF::PlaySound(SoundType::collet_bonus); }

}  // namespace

void ListChargeUICtrl::Show(GrantCallback callback) {
  UIManager::I().OpenUI(UITypeDefine::GameChargeUI,
                        [callback](Node* shop) { shop->Require<ListChargeUICtrl>()->onGrant_ = callback; });
}

void ListChargeUICtrl::OnStart() {
  for (const Node* pack : goodsLists->Children()) {
    // The pack's position picks its coins, so the first child gives 2,760,000. A child beyond the
    // six amounts makes at() throw.
    pack->GetInChildren<Button>()->onClick.Add(this,
                                               [this, coins = kPacks.at(pack->SiblingIndex())] { TakePack(coins); });
  }
  tipText->text = "100 COINS = $1.00 GAME DOLLAR";
  Log::Debug("ListChargeUICtrl  " + GetNode()->name);

  AdsSuperManager& ads = AdsSuperManager::I();
  if (!ads.VideoAdIsLoadOk()) ads.LoadVideoAD();
  watchVideo->interactable = ads.VideoAdIsLoadOk();
}

void ListChargeUICtrl::OnUpdate() {
  if (!isCheckVideo || !AdsSuperManager::I().VideoAdIsLoadOk()) return;
  watchVideo->interactable = true;
  isCheckVideo = false;
}

void ListChargeUICtrl::OnWatchVideoClick() {
  Rewards::PlayVideo(PlayCoinSound);
  watchVideo->interactable = false;
  // Polling resumes only from this callback, so the button stays disabled until then even if
  // OnUpdate runs in between.
  Rewards::LoadVideoLater({this, [this] { isCheckVideo = true; }});
}

// The lucky rounds go to disk with the coins.
void ListChargeUICtrl::TakePack(int coins) {
  int& luckyRounds = PlayerGOD::w().LucklyTimes;
  // Capping before adding avoids signed overflow: 100 becomes 130, while a count at the int
  // maximum drops by 30 and ends at the maximum again.
  luckyRounds = std::min(luckyRounds, std::numeric_limits<int>::max() - kLuckyRoundsPerPack) + kLuckyRoundsPerPack;
  // Holds copies of the callback and the amount, so it does not depend on the popup still being
  // there.
  PDM::Grant(coins, true, [onGrant = onGrant_, coins] {
    PlayCoinSound();
    onGrant(CoinType, coins);
  });
}

}  // namespace tindlewick
