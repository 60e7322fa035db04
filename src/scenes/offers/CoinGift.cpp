/*
 * Keeps the gift's wait as one stored start time and works out the time left through OfferClock.
 * ReceiveGift starts the wait anew, schedules the reminder and sets the flag for the bonus event
 * that StartScreen may send at a later start.
 */
#include "scenes/offers/CoinGift.h"

#include "data/PlayerPrefKeys.h"
#include "data/StoredTime.h"
#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "scenes/offers/OfferClock.h"
#include "services/platform/MGF.h"

namespace tindlewick {
namespace {

constexpr char kReminderTitle[] = "Tindlewick";
constexpr char kReminderText[] = "Claim your FREE coin bonus!";
constexpr int kReminderId = 0;

}  // namespace

CoinGift& CoinGift::GetInstance() {
  static CoinGift gift;
  return gift;
}

int CoinGift::GetRemainingSeconds() {
  const std::optional<int> remaining =
      OfferClock::RemainingSeconds(PlayerPrefKeys::GiftCountdownStartTime, secondsToWait);
  // Time already waited: with 400 seconds left it is 14,400 - 400 = 14,000. Without a readable
  // start the fallback makes it 0.
  currTimeSpan = TimeSpan::FromSeconds(secondsToWait - remaining.value_or(secondsToWait));
  return remaining.value_or(0);
}

void CoinGift::ReceiveGift() {
  Engine::I().Stored().SetString(PlayerPrefKeys::GiftCountdownStartTime, "");
  ScheduleGift(kReminderText);
  Engine::I().Stored().SetInt(PlayerPrefKeys::HasToTrackNotificationEvent, 1);
}

void CoinGift::ScheduleGift(const std::string& text) {
  if (Engine::I().Stored().GetInt(PlayerPrefKeys::ShowNotifications) == 1) {
    MGF::notifications.ScheduleNotification(kReminderTitle, text, kReminderId, secondsToWait);
  }
  // Outside the test, so the wait starts even when reminders are off.
  FixTimeIssue();
}

void CoinGift::FixTimeIssue() { StoredTime::Write(PlayerPrefKeys::GiftCountdownStartTime, OfferClock::Now()); }

}  // namespace tindlewick
