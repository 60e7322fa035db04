/*
 * Checks the timing of the free gift and the special packs. Both keep only a start time in the
 * stored settings and work out the remaining seconds from the current time when asked, so the
 * tests move the clock or overwrite the stored text and ask again. Text that is no valid time
 * counts as nothing left to wait for, and a start time in the future counts as a full wait.
 */
#include <gmock/gmock.h>

#include "data/PlayerPrefKeys.h"
#include "data/StoredTime.h"
#include "device/NotificationTray.h"
#include "engine/platform/StoredSettings.h"
#include "scenes/Scenes.h"
#include "scenes/offers/CoinGift.h"
#include "scenes/offers/Countdown.h"
#include "scenes/offers/PackHandler.h"
#include "support/Driver.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;
namespace Keys = PlayerPrefKeys;

TEST(Offers, CountdownsReadInHoursMinutesAndSeconds) {
  // 3725 seconds are 3600 + 2 x 60 + 5. Hours are not turned into days, so two days read 48h.
  const std::pair<int, const char*> cases[] = {{0, "0h 00m 00s"},    {1, "0h 00m 01s"},      {3599, "0h 59m 59s"},
                                               {3725, "1h 02m 05s"}, {14'400, "4h 00m 00s"}, {172'800, "48h 00m 00s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Countdown(seconds), text);
}

TEST(Offers, TheGiftIsReadyEveryFourHoursAndRemindsOfItself) {
  Driver app({.scene = std::string(Scenes::kStart)});
  app.Step(2);
  CoinGift& gift = CoinGift::GetInstance();
  // None of these can be read as a time. The last has the right form, but February has no 30th
  // day.
  for (const char* ready : {"", "none", "firstTimer", "3/9/2025 2:05:00 PM", "2025-02-30 10:00:00"}) {
    Stored().SetString(Keys::GiftCountdownStartTime, ready);
    EXPECT_EQ(gift.GetRemainingSeconds(), 0) << ready;
  }

  gift.ReceiveGift();
  EXPECT_EQ(gift.GetRemainingSeconds(), 14'400);
  EXPECT_EQ(Stored().GetInt(Keys::HasToTrackNotificationEvent), 1);
  const auto& reminders = NotificationTray::I().Scheduled();
  ASSERT_EQ(reminders.size(), 1u);
  EXPECT_EQ(reminders[0].id, 0);
  EXPECT_EQ(reminders[0].text, "Claim your FREE coin bonus!");
  EXPECT_EQ(reminders[0].due.ToString("O"), (DateTime::UtcNow() + TimeSpan::FromSeconds(14'400)).ToString("O"));

  // One second before the end the gift is still closed; it opens at exactly 14,400.
  app.clock.Advance(14'399s);
  EXPECT_EQ(gift.GetRemainingSeconds(), 1);
  app.clock.Advance(1s);
  EXPECT_EQ(gift.GetRemainingSeconds(), 0);

  // The player sets the phone's clock an hour back: the wait begins again.
  gift.ReceiveGift();
  // Puts the stored start an hour into the future. Plain subtraction would give a wait of 18,000
  // seconds.
  app.clock.ShiftWallTime(-1h);
  EXPECT_EQ(gift.GetRemainingSeconds(), 14'400);
  // Asking for the remaining time also stored the present as the new start, which is why the wait
  // counts down normally afterwards.
  EXPECT_EQ(Stored().GetString(Keys::GiftCountdownStartTime), StoredTime::Format(DateTime::Now()));
  app.clock.Advance(60s);
  EXPECT_EQ(gift.GetRemainingSeconds(), 14'340);
}

TEST(Offers, AtMostTwoPacksRunAtOnce) {
  Driver app({.scene = std::string(Scenes::kStart)});
  using namespace PackHandler;
  EXPECT_EQ(GetActivePackQuantity(), 0);
  ActivateStarterPack();
  ActivateExpertPack();
  // Two packs already run, so this call does nothing and reports no error.
  ActivateHighrollerPack();
  EXPECT_EQ(GetActivePackQuantity(), 2);
  EXPECT_FALSE(IsHighrollerPackActive());
  EXPECT_EQ(GetRemainingSeconds("starterPackStartDate"), 172'800);
  EXPECT_EQ(GetRemainingSeconds("expertPackStartDate"), 86'400);

  // The expert pack ends at exactly its 86,400 seconds, which frees a place for the highroller
  // pack.
  app.clock.Advance(86'400s);
  EXPECT_FALSE(IsExpertPackActive());
  EXPECT_EQ(GetRemainingSeconds("starterPackStartDate"), 86'400);
  ActivateHighrollerPack();
  EXPECT_EQ(GetRemainingSeconds("highrollerPackStartDate"), 43'200);

  // A key of no pack runs for as long as the starter pack.
  StoredTime::Write("somePackStartDate", DateTime::Now());
  EXPECT_EQ(GetRemainingSeconds("somePackStartDate"), 172'800);
  EXPECT_EQ(Find("somePackStartDate").headline, "STARTER PACK");

  Stored().SetString("expertPackStartDate", "yesterday");
  EXPECT_EQ(GetRemainingSeconds("expertPackStartDate"), 0);
  // The highroller pack was started at the present time, so its start now lies two hours ahead: it
  // gets its full 43,200 seconds, not 50,400.
  app.clock.ShiftWallTime(-2h);
  EXPECT_EQ(GetRemainingSeconds("highrollerPackStartDate"), 43'200);
}

}  // namespace
}  // namespace tindlewick
