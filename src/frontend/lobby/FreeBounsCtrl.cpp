/*
 * Grants a bonus once more than the set time has passed since the last collection, and shows a
 * countdown until then. The stored collection time alone decides readiness: Collect writes it,
 * then grants the reward, schedules a reminder and broadcasts a message. Each button that hears
 * the message switches to the countdown and starts a loop of one-second ticks, which ends itself
 * when the bonus is ready again.
 */
#include "frontend/lobby/FreeBounsCtrl.h"

#include "data/player/PlayerGD.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/definitions/GameConfig.h"
#include "framework/definitions/ProjectMessage.h"
#include "framework/sound/SoundType.h"
#include "frontend/common/Rewards.h"
#include "frontend/popups/ListChargeUICtrl.h"
#include "helpers/RandomHelper.h"
#include "poker/PokerCF.h"
#include "services/common/PCF.h"
#include "services/notifications/NotificationManger.h"

namespace tindlewick {
namespace {

struct Reminder {
  const char* title;
  const char* text;
};

constexpr std::array<Reminder, 4> notifiStrings = {{
    {"Video Poker", "Hourly bonus is ready now!"},
    {"Bonus,Bonus,Bonus!", "Collect Ticket and Earn More Hourly Bonus"},
    {"Free Chips!", "Jackpot Is Ready! Call Out Now!"},
    {"Gift,Free Gift!", "Quest Video Poker And Big Win!"},
}};

constexpr float kCountdownStep = 1;

/// Below zero while the clock reads earlier than the last collection. Only a collection moves its time: were a clock
/// set back to move it, setting the clock right again would make the bonus ready early.
TimeSpan SinceCollected() { return DateTime::Now() - PlayerGD::r().LGSBT; }

}  // namespace

HandlerTable<FreeBounsCtrl> FreeBounsCtrl::Handlers() {
  return {{&FreeBounsCtrl::OnOnCollectedFreeBouns, ProjectMessage::OnCollectedFreeBouns}};
}

// Strictly greater, so at exactly the full interval the bonus still has to wait.
bool FreeBounsCtrl::GetTimeIsArrive() { return SinceCollected() > GameConfig::FreeBounsTime; }

int FreeBounsCtrl::GetNowRewards() { return GameConfig::FreeBoundsRewards; }

void FreeBounsCtrl::Collect() {
  if (!GetTimeIsArrive()) return;
  // Stored before the reminder and the message, because DoNotification and the countdowns of the
  // listening buttons both work from this time.
  PlayerGD::w().LGSBT = DateTime::Now();
  Rewards::GrantWithCollectTip(GetNowRewards(), [] { PokerCF::PlaySound(SoundType::collet_bonus); });
  DoNotification();
  MessageManger::SendMessage(ProjectMessage::OnCollectedFreeBouns);
}

void FreeBounsCtrl::DoNotification() {
  const double seconds = (GameConfig::FreeBounsTime - SinceCollected()).TotalSeconds();
  const Reminder reminder = RandomHelper::Get(notifiStrings);
  // Clamped as a double before the cast. A bonus that is already ready gives a negative wait,
  // which becomes 0, and a clock set far back could give more seconds than an int holds. With four
  // hours between bonuses and one gone by, the delay is 10800.
  const auto delay = static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max()));
  NotificationManger::I().Notification(reminder.title, reminder.text, delay, NotificationManger::SpecilBounds);
}

void FreeBounsCtrl::OnCreate() { MessageManger::I().AddEvent(this); }

void FreeBounsCtrl::OnStart() {
  // A start in mid-wait takes the same path as a fresh collection: show the countdown, then start
  // the loop.
  GetTimeIsArrive() ? ShowUIByState(true) : OnOnCollectedFreeBouns();
  DoNotification();
  collectButton->onClick.Add(this, &FreeBounsCtrl::OnCollectClick);
}

void FreeBounsCtrl::OnDestroy() { MessageManger::I().RemoveEvent(this); }

void FreeBounsCtrl::ShowUIByState(bool isTime) const {
  collectButton->GetNode()->SetActive(isTime);
  TimeText->GetNode()->SetActive(!isTime);
  if (isTime) return;
  TimeText->text =
      PCF::GetSusPlusTime(GameConfig::FreeBounsTime, PlayerGD::r().LGSBT, DateTime::Now(), R"(hh\:mm\:ss)");
}

bool FreeBounsCtrl::UpdateThing(float, int) {
  const bool isTime = GetTimeIsArrive();
  ShowUIByState(isTime);
  // True keeps the loop going. The tick that finds the bonus ready has just shown the collect
  // button, and ends the loop.
  return !isTime;
}

void FreeBounsCtrl::OnCollectClick() { IsCollectButton ? Collect() : ListChargeUICtrl::Show(); }

void FreeBounsCtrl::OnOnCollectedFreeBouns() {
  // Draws the countdown at once, whenever the first tick of the loop may come.
  ShowUIByState(false);
  SchudleManger::I().LoopSchudle({this, &FreeBounsCtrl::UpdateThing}, kCountdownStep);
}

}  // namespace tindlewick
