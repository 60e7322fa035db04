#pragma once

#include "engine/ui/Text.h"

/// Sets a label to a number, or counts it there while the label's own clip, if it has one, plays. Unless a start is
/// given, counting starts from the number that the label shows, and throws std::invalid_argument when that is no plain
/// number.
namespace tindlewick::CommonAnimion {

inline constexpr int kFromLabel = -1;

void UpdateIntText(Text* text, int value, bool isAnimation = false, float time = 0.5f,
                   Delegate<std::string(int)> format = {}, int startValue = kFromLabel);
void UpdateFloatText(Text* text, float value, bool isAnimation = false, float time = 0.5f,
                     Delegate<std::string(float)> format = {});

}  // namespace tindlewick::CommonAnimion
