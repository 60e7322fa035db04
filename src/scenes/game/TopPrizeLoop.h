#pragma once

namespace tindlewick {

/// The top prize's sound: it plays again every 1.8 s while the prize is being counted in, with a pulse of the
/// phone's vibration the first seven times. The tables take it as a base, so that its fields keep their names on them.
struct TopPrizeLoop {
  static constexpr const char* kSound = "win7_loop";
  static constexpr float kLoopSeconds = 1.8f;
  static constexpr int kLoopPulses = 7;

  /// What a frame of the loop does.
  enum class Beat { None, Sound, SoundAndPulse };

  /// From the start: the caller plays the first sound.
  void StartLoop();
  void StopLoop() { loopWinSound = false; }
  /// A frame of `delta` seconds while the prize is being counted in.
  Beat LoopBeat(float delta);

  bool loopWinSound = false;
  /// Seconds since the sound last began.
  float loopWinSoundCounter = 0;
  /// Times the sound has begun again.
  int hapticFeedbackCounter = 0;
};

}  // namespace tindlewick
