/*
 * Adds up frame times and tells the caller when the sound is due again; until StartLoop has run,
 * every beat is None.
 */
#include "scenes/game/TopPrizeLoop.h"

namespace tindlewick {

void TopPrizeLoop::StartLoop() {
  loopWinSound = true;
  loopWinSoundCounter = 0;
  hapticFeedbackCounter = 0;
}

TopPrizeLoop::Beat TopPrizeLoop::LoopBeat(float delta) {
  if (!loopWinSound) return Beat::None;
  loopWinSoundCounter += delta;
  if (loopWinSoundCounter < kLoopSeconds) return Beat::None;
  // Starts again from 0, not from the remainder, so one long frame gives one beat, not several.
  loopWinSoundCounter = 0;
  return ++hapticFeedbackCounter <= kLoopPulses ? Beat::SoundAndPulse : Beat::Sound;
}

}  // namespace tindlewick
