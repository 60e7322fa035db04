#pragma once

namespace tindlewick {

/// The guides of the tutorial. Each number names a template, and a member of the stored table.
namespace GuideIndex {
inline constexpr int kMachinePointer = 2;
inline constexpr int kGuidedHand = 3;
inline constexpr int kStartTip = 4;
inline constexpr int kPlainStartTip = 7;
/// What the owner is told when the player declines a start tip.
inline constexpr int kDeclined = -1;
}  // namespace GuideIndex

/// The steps of the guided hand, which its owner is told in place of a guide's number.
namespace GuideStep {
inline constexpr int kDeal = 3;
inline constexpr int kHoldFirst = 4;
inline constexpr int kHoldSecond = 5;
inline constexpr int kDraw = 6;
inline constexpr int kFarewell = 7;
}  // namespace GuideStep

/// The screen that asked for a guide. The guide only shows the way; its owner does what the player has tapped.
class ITouristGuide {
 public:
  virtual void StartGuide(int index) = 0;
  virtual void EndGuide(int index) = 0;

 protected:
  ~ITouristGuide() = default;
};

}  // namespace tindlewick
