/*
 * Turns dice rolls into input for the app: Act picks one habit by weight, and the habit picks its
 * own points, controls and durations. All rolls come from the one seeded generator, so adding or
 * reordering a roll changes everything played after it. While mayQuit is off, taps, drags and the
 * back key first ask the auditor whether they would end the app, and a plain step takes their
 * place if so.
 */
#include "RandomPlayer.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace tindlewick {

void RandomPlayer::Act() {
  struct Habit {
    void (RandomPlayer::*act)();
    int perMille;
  };
  static constexpr Habit kHabits[] = {
      {&RandomPlayer::Proceed, 780},  {&RandomPlayer::TapAControl, 70}, {&RandomPlayer::TapAnywhere, 60},
      {&RandomPlayer::Dawdle, 40},    {&RandomPlayer::Drag, 15},        {&RandomPlayer::TapTwoAtOnce, 15},
      {&RandomPlayer::PressBack, 10}, {&RandomPlayer::Scroll, 5},       {&RandomPlayer::LookAway, 3},
      {&RandomPlayer::Resize, 2},
  };
  // The weights add up to 1000, so every roll finds a habit. A roll of 800 leaves 20 after the
  // first weight and -50 after the second, which picks TapAControl.
  int roll = Roll(0, 999);
  for (const Habit& habit : kHabits) {
    roll -= habit.perMille;
    if (roll < 0) return (this->*habit.act)();
  }
}

void RandomPlayer::Proceed() {
  const Node* const button = auditor_.NextButton();
  if (button && app_.Obstacle(button).empty()) return app_.Tap(button);
  // With no button within reach, one time in four a control is tapped, which can close whatever is
  // in the way; otherwise some frames pass.
  Roll(0, 3) == 0 ? TapAControl() : app_.Step(Roll(1, 6));
}

void RandomPlayer::TapAControl() { TapAt(AnyControl()); }

void RandomPlayer::TapTwoAtOnce() {
  const Vec2 first = AnyControl();
  const Vec2 second = AnyControl();
  if (Shuns(first) || Shuns(second)) return app_.Step();
  using enum InputEvent::Kind;
  // Both fingers are down before the first lifts, and no step is taken between these events.
  for (const InputEvent& event : {InputEvent{FingerDown, first, 0}, {FingerDown, second, 1}, {FingerUp, first, 0}}) {
    Engine::I().Inject(event);
  }
  app_.Release(second, 1);
}

void RandomPlayer::Drag() {
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  // Only the start is checked, as that is where the finger goes down.
  Shuns(from) ? app_.Step() : app_.Drag(from, to, Roll(1, 10));
}

void RandomPlayer::Scroll() {
  const Vec2 point = AnyPoint();
  app_.Wheel(point, {0, Roll(-3, 3)});
}

void RandomPlayer::PressBack() { !mayQuit&& auditor_.Quits(nullptr) ? app_.Step() : app_.PressBack(); }

void RandomPlayer::Resize() {
  static constexpr Vec2 kSizes[] = {{1334, 750}, {1024, 768}, {1624, 750}, {2560, 1080}, {640, 360}, {750, 1334}};
  app_.Resize(kSizes[Roll(0, std::ssize(kSizes) - 1)]);
}

void RandomPlayer::LookAway() {
  const bool minimises = Roll(0, 1) == 0;
  app_.SetFocus(false);
  if (minimises) app_.SetPaused(true);
  // The wall clock may also go back, by up to ten minutes.
  app_.clock.ShiftWallTime(std::chrono::minutes(Roll(-10, 300)));
  Dawdle();
  if (minimises) app_.SetPaused(false);
  app_.SetFocus(true);
}

void RandomPlayer::TapAt(Vec2 point) { Shuns(point) ? app_.Step() : app_.TapAt(point); }

bool RandomPlayer::Shuns(Vec2 point) const {
  // With mayQuit on, nothing is looked up and no point is shunned.
  const Node* const hit = mayQuit ? nullptr : Input::I().NodeAt(point);
  return hit && auditor_.Quits(hit);
}

Vec2 RandomPlayer::AnyControl() {
  std::vector<Node*> controls = World::I().Stage()->Subtree(false);
  std::erase_if(controls, [](const Node* node) { return !node->Get<PressHandler>(); });
  std::ranges::shuffle(controls, dice_);
  // Taking the first reachable control after a shuffle gives each reachable one the same chance,
  // and tests no more of them than needed.
  const auto works = std::ranges::find_if(controls, [](const Node* node) { return Sight::Obstacle(node).empty(); });
  return works == controls.end() ? AnyPoint() : MiddleOf(*works);
}

Vec2 RandomPlayer::AnyPoint() {
  const Vec2 size = Engine::I().ScreenSize();
  // The braces fix the order of the rolls, x before y, which a function call's arguments would
  // not.
  return {Roll(0, static_cast<int>(size.x)), Roll(0, static_cast<int>(size.y))};
}

}  // namespace tindlewick
