#pragma once

#include "slots/spinners/SlotReelSpinner.h"

namespace tindlewick {

class Tween;

/// A reel of falling tiles, for cascading machines: the column falls out of the window and the result falls in. Its
/// falls are vertical, whatever the reel's axis.
class SlotsDropSpinner : public SlotReelSpinner {
 public:
  /// One cell for each row, reusing the container's children.
  void CreateItems(int startIndex) override;
  /// Only ends the spinning state; DropSpin does the showing.
  void StopSpin(float acceleratTime, bool isStopHalf) override;

  /// The column falls out in half of `useTime`, the result is built above the window, and falls in in the other half.
  void DropSpin(float useTime);
  /// Moves the cells by that distance, the lowest first and each one above `delay` later.
  void MoveDistance(float distance, float time, float delay);
  /// Gives the cells the result rows from the top and stacks them one window above it.
  void BuildResult();
  /// Lets the cells that are left fall onto the bottom rows, and gives their number.
  int DropDownBottom(float useTime);
  /// Fills the empty top rows with cells that fall in from above the window.
  void DoFull(float useTime);

  /// Between the starts of the falls of two neighbouring cells.
  float MoveDealy = 0.05f;

 private:
  float Top() const { return moveRange.B; }
  void SetY(const ReelCell& cell, float y) const;
  Tween& FallTo(const ReelCell& cell, float y, float time) const;

  TEMPLATE_FIELDS(SlotsDropSpinner, SlotReelSpinner, MoveDealy)
};

/// Turns a loading icon clockwise, five degrees a frame.
class Spinner : public Component {
 protected:
  void OnUpdate() override { GetNode()->rotation -= kDegreesAFrame; }

 private:
  static constexpr float kDegreesAFrame = 5;

  TEMPLATE_FIELDS(Spinner, Component)
};

}  // namespace tindlewick
