/*
 * Counts seconds into the label of its node, and also turns times into text and keeps dates in the
 * stored settings. The sign of `refreshSpace` picks the direction: positive steps count up to
 * `allLength`, negative ones down to 0. OnUpdate gathers frame time, takes a step when enough has
 * passed and, at the end, closes the timer or has it reset at the end of the frame, then calls the
 * action.
 */
#include "widgets/text/Timer.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Time.h"

namespace tindlewick {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr std::string_view kRoundTripFormat = "O";

std::string TwoDigits(int number) { return (number > 9 ? "" : "0") + std::to_string(number); }

// A step of 0 would never bring the time nearer to its end.
bool AcceptStep(int step) {
  if (step == 0) Log::Error("A timer cannot count in steps of 0 seconds.");
  return step != 0;
}

}  // namespace

Timer* Timer::CreateTimer(Node* target, float allLength, int timeFormat, int refreshSpace, bool isOnce,
                          bool isAutoStart, Action action) {
  if (!target || !AcceptStep(refreshSpace)) return nullptr;
  if (Timer* old = target->Get<Timer>()) old->DestroyNow();
  Timer* const timer = target->Add<Timer>();
  timer->allLength = allLength;
  timer->refreshSpace = refreshSpace;
  timer->timeFormat = timeFormat;
  timer->isOnce = isOnce;
  timer->action = std::move(action);
  timer->Rewind();
  if (isAutoStart) timer->StartTime();
  return timer;
}

std::string Timer::GetTimerText(float time, int format) {
  // Fractions are cut off, so 59.9 shows 59. A time of 3725 is 1 hour, 2 minutes and 5 seconds;
  // without the hours it shows as 02:05.
  const int whole = static_cast<int>(time);
  const int hours = std::max(whole / kSecondsPerHour, 0);
  const int minutes = (whole - hours * kSecondsPerHour) / kSecondsPerMinute;
  const int seconds = whole % kSecondsPerMinute;
  switch (format) {
    case kHoursMinutesSeconds: return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    case kMinutesSeconds: return TwoDigits(minutes) + ":" + TwoDigits(seconds);
    case kSeconds: return TwoDigits(seconds);
    default: return {};
  }
}

void Timer::SavaDateTime(std::string_view timeKey, DateTime saveTime) {
  Engine::I().Stored().SetString(timeKey, saveTime.ToString(kRoundTripFormat));
  Engine::I().Stored().Save();
}

bool Timer::TryGetDateTime(std::string_view timeKey, DateTime& getDateTime) {
  // Set first, so the caller has a defined date when nothing is stored. Text that is no date
  // throws instead of giving false.
  getDateTime = DateTime::MinValue();
  const std::string text = Engine::I().Stored().GetString(timeKey);
  if (text.empty()) return false;
  const std::optional<DateTime> stored = DateTime::FromRoundTrip(text);
  if (!stored) throw std::invalid_argument("the stored setting " + std::string(timeKey) + " is no date: " + text);
  getDateTime = *stored;
  return true;
}

void Timer::StartTime() {
  // A second call while the timer runs changes nothing, and on an inactive node it does not start.
  if (!GetNode()->IsActiveInHierarchy() || isBegin || !AcceptStep(refreshSpace)) return;
  SetEnabled(true);
  Rewind();
  gathered_ = 0;
  isBegin = isTiming = true;
}

void Timer::CloseTimer() {
  StopAllRoutines();
  SetEnabled(false);
}

void Timer::DestroyTimer() {
  CloseTimer();
  Destroy();
}

void Timer::ResetTimer(bool isStartTime, float length) {
  CloseTimer();
  // Has to follow CloseTimer, which stops all routines; that also drops a reset still pending, so
  // the latest call wins.
  StartRoutine(ResetAtEndOfFrame(isStartTime, length));
}

void Timer::OnUpdate() {
  if (!isBegin || !isTiming) return;
  const auto step = static_cast<float>(refreshSpace);
  gathered_ += Time::Delta();
  // The step's size is also the wait: -5 takes 5 off every 5 seconds.
  if (gathered_ < std::abs(step)) return;
  gathered_ = 0;
  // A countdown whose last step would pass zero stops at zero.
  Show(step > 0 ? currentTime + step : std::max(currentTime + step, 0.0f));
  // Show has already stored the new time. Counting up is not capped: with a length of 10 and steps
  // of 3, 9 goes to 12 and ends there.
  if (step > 0 ? currentTime < allLength : currentTime > 0) return;
  // Comes before the action, because a reset that the action asks for would otherwise be stopped
  // by CloseTimer.
  isOnce ? CloseTimer() : ResetTimer(true);
  action();
}

Routine Timer::ResetAtEndOfFrame(bool isStartTime, float length) {
  co_await EndOfFrame();
  // A length of 0 means that the former one is kept.
  if (length != 0) allLength = length;
  Rewind();
  if (isStartTime) StartTime();
}

void Timer::Show(float time) {
  currentTime = time;
  // The time is counted even when the node has no label to show it.
  if (Text* timerText = GetNode()->Get<Text>()) timerText->text = GetTimerText(time, timeFormat);
}

}  // namespace tindlewick
