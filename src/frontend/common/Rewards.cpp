/*
 * Grants coins through PDM and lets the coin displays know, either behind a collect tip or after a
 * rewarded video.
 */
#include "frontend/common/Rewards.h"

#include "data/player/PDM.h"
#include "data/player/PlayerGD.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/definitions/GameConfig.h"
#include "framework/definitions/ProjectMessage.h"
#include "frontend/overlay/TipUIManagerCtrl.h"
#include "services/ads/AdsSuperManager.h"

namespace tindlewick::Rewards {
namespace {

constexpr float kVideoPayDelay = 0.1f;
constexpr float kNextVideoDelay = 3;

}  // namespace

void GrantWithCollectTip(int coins, Action shown) {
  // Read before the grant, so the displays know where to count from: with 100 coins and 50
  // granted, the message carries 100.
  const std::int64_t before = PlayerGD::r().CoinCount;
  PDM::Grant(coins, false, [coins, before, shown] {
    TipUIManagerCtrl::I().ShowCollectTip(
        coins, [before] { MessageManger::SendMessage(ProjectMessage::CoinCountChange, before); });
    if (shown) shown();
  });
}

void PlayVideo(Action onPaid, Action onAnswer) {
  const Action pay = [onPaid] { PDM::Grant(GameConfig::VideoAdReward, true, onPaid); };
  AdsSuperManager::I().PlayVideoAD([pay, onAnswer](bool isEarned) {
    // The payment waits a moment, so `onAnswer` runs before the coins are added. An unearned video
    // pays nothing but is still answered.
    if (isEarned) SchudleManger::I().ScheduleOwed(pay, kVideoPayDelay);
    onAnswer();
  });
}

void LoadVideoLater(Action then) {
  const Action load = [then] {
    AdsSuperManager::I().LoadVideoAD();
    then();
  };
  SchudleManger::I().Schudle(load, kNextVideoDelay);
}

}  // namespace tindlewick::Rewards
