#pragma once

#include <cstdint>

/// Game time, in seconds. It stands still within a frame and follows the replaceable Clock.
namespace tindlewick::Time {

/// Scaled time since the start.
double Now();
/// The scaled length of this frame.
float Delta();
double UnscaledNow();
float UnscaledDelta();
std::int64_t FrameCount();

/// How fast game time runs: 1 is real time and 0 stands still.
float Scale();
void SetScale(float scale);

/// Called by the engine as a frame begins.
void BeginFrame(double realSeconds);

}  // namespace tindlewick::Time
