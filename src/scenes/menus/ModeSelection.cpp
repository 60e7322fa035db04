#include "scenes/menus/ModeSelection.h"

#include <algorithm>

#include "data/CoinBalance.h"
#include "data/PlayerPrefKeys.h"
#include "data/cloud/PlayFabHandler.h"
#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "framework/extensions/NumberExtention.h"
#include "scenes/offers/CoinGift.h"
#include "scenes/offers/Countdown.h"
#include "scenes/offers/PackHandler.h"
#include "services/platform/MGF.h"

namespace tindlewick {
namespace {

constexpr char kReminderTitle[] = "Tindlewick";
struct Reminder {
  int id;
  int delay;
  const char* text;
};
constexpr Reminder kReturnReminders[] = {
    {1, 86'400, "Come back and play the best Video Poker game on mobile!"},
    {2, 172'800, "Don\u2019t miss out on your free coin bonus!"},
    {3, 259'200, "39 video poker machines - check 'em out!"},
    {4, 604'800, "Your FREE GIFT is ready! Get it before it expires!"},
    {5, 1'209'600, "Jacks or Better, Bonus Poker, and other favorites. Come join!"},
    {6, 1'814'400, "Haven't seen you in a while at Tindlewick. Get back in the game!"},
    {7, 2'419'200, "Last chance: come back now and redeem your free bonus!"},
};

/// The soonest end of a running offer, or 0 when none runs.
int SoonestOfferEnd() {
  int soonest = 0;
  for (const PackHandler::Pack& pack : PackHandler::kPacks) {
    const int remaining = PackHandler::GetRemainingSeconds(pack.key);
    if (remaining > 0 && (soonest == 0 || remaining < soonest)) soonest = remaining;
  }
  return soonest;
}

}  // namespace

void ModeSelection::SetLocalNotifications() {
  if (Engine::I().Stored().GetInt(PlayerPrefKeys::ShowNotifications) != 1) return;
  for (const Reminder& reminder : kReturnReminders) MGF::notifications.CancelNotification(reminder.id);
  for (const Reminder& reminder : kReturnReminders) {
    MGF::notifications.ScheduleNotification(kReminderTitle, reminder.text, reminder.id, reminder.delay);
  }
}

void ModeSelection::OnStart() {
  _instance = this;
  Engine::I().targetFrameRate = 60;
  SetLocalNotifications();
  CoinBalance::Get();
  UpdateCash();
  if (PlayFabHandler* cloud = PlayFabHandler::instance()) cloud->SaveDataToCloud();
}

void ModeSelection::UpdateCash() {
  if (cashText) cashText->text = NumberExtention::ToCurrencyStr(CoinBalance::Get());
}

void ModeSelection::OnUpdate() {
  const int giftLeft = CoinGift::GetInstance().GetRemainingSeconds();
  if (bonusButtonText) {
    bonusButtonText->text = giftLeft > 0 ? "NEXT BONUS:\n" + Countdown(giftLeft)
                                         : "COLLECT\n" + std::to_string(CoinGift::coinsPerGift) + " COINS";
  }
  const int offerLeft = SoonestOfferEnd();
  if (specialOfferButton) specialOfferButton->SetActive(offerLeft > 0);
  if (offerLeft > 0 && specialOfferButtonText) specialOfferButtonText->text = "SPECIAL OFFER\n" + Countdown(offerLeft);
}

}  // namespace tindlewick
