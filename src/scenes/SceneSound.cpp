/*
 * Passes each request on to the scene's sound manager, which is looked up anew at every call;
 * without one the call does nothing.
 */
#include "scenes/SceneSound.h"

#include "framework/sound/OldSoundManager.h"
#include "scenes/game/GameCore.h"

namespace tindlewick::SceneSound {

void Button() { Play(GameCore::buttonSoundID); }

void Play(const std::string& name) {
  if (OldSoundManager* sounds = OldSoundManager::instance()) sounds->PlaySound(name);
}

void PlayAfter(const std::string& name, float seconds) {
  if (OldSoundManager* sounds = OldSoundManager::instance()) sounds->PlaySoundWithDelay(name, seconds);
}

void LoopMusic() {
  if (OldSoundManager* sounds = OldSoundManager::instance()) sounds->LoopSound(OldSoundManager::kMusic);
}

void SetVolumes(bool soundOn, bool musicOn) {
  OldSoundManager* sounds = OldSoundManager::instance();
  if (!sounds) return;
  // This comes first because it covers the music too: in the other order, switching the sound off
  // would also silence music that is switched on.
  sounds->ChangeVolumeAll(soundOn ? 1.0f : 0.0f);
  sounds->ChangeVolumeSound(OldSoundManager::kMusic, musicOn ? 1.0f : 0.0f);
}

void SetMusicFactor(float factor) {
  if (OldSoundManager* sounds = OldSoundManager::instance()) sounds->ChangeVolumeSound(OldSoundManager::kMusic, factor);
}

}  // namespace tindlewick::SceneSound
