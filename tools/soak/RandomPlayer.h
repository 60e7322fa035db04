#pragma once

#include <random>

#include "Auditor.h"
#include "support/Driver.h"

namespace tindlewick {

/// Plays without any sense, but for a liking for DEAL and DRAW.
class RandomPlayer {
 public:
  RandomPlayer(Driver& app, const Auditor& auditor, std::uint64_t seed) : app_(app), auditor_(auditor), dice_(seed) {}

  /// Does one thing, which takes a frame or more.
  void Act();

  /// Without it, the player keeps away from what would end the app.
  bool mayQuit = true;

 private:
  void Proceed();
  void TapAControl();
  void TapAnywhere() { TapAt(AnyPoint()); }
  void TapTwoAtOnce();
  void Drag();
  void Scroll();
  void PressBack();
  void Resize();
  void LookAway();
  void Dawdle() { app_.Step(Roll(1, 20)); }

  void TapAt(Vec2 point);
  bool Shuns(Vec2 point) const;
  /// The middle of a control that would take the tap, or any point when none would.
  Vec2 AnyControl();
  Vec2 AnyPoint();
  int Roll(int least, int most) { return std::uniform_int_distribution(least, most)(dice_); }

  Driver& app_;
  const Auditor& auditor_;
  std::mt19937_64 dice_;
};

}  // namespace tindlewick
