#pragma once

#include "frontend/guide/ITouristGuide.h"

namespace tindlewick {

class Component;

namespace TouristGuideCode {
inline constexpr int FinishTorist = 1;
inline constexpr int UnFinishTorist = -1;
}  // namespace TouristGuideCode

/// Opens each guide once, and remembers which are finished.
namespace TouristGuideManager {

/// Finishing this one switches every guide off.
inline constexpr int jumpTouristGuideIndex = 10000;

/// Opens the guide unless it is finished. `UIObj`, its owner, is an ITouristGuide or null.
void ToristGuide(int index, Component* UIObj);
int GetTouristGuideState(int index);
/// Saved at once.
void SetTouristGuideState(int index, int state);

}  // namespace TouristGuideManager
}  // namespace tindlewick
