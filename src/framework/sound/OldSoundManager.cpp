/*
 * Plays the named sounds in two ways: through the AudioPlayer of a scene child, or as separate
 * streams on the audio device. OnCreate fills the table from the children, and the other methods
 * look names up there through Named. Each Sound remembers only its latest stream, so stopping or
 * pausing does not reach earlier overlapping ones.
 */
#include "framework/sound/OldSoundManager.h"

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"

namespace tindlewick {
namespace {

AudioDevice& Audio() { return Engine::I().Audio(); }

}  // namespace

void OldSoundManager::PlaySound(const std::string& soundName, bool ignoreAndroidSoundHandler) {
  if (ignoreAndroidSoundHandler) return PlayOnPlayer(soundName, false);
  Sound& sound = Named(soundName);
  // The music name is looked up but starts nothing here; it needs LoopSound or the player flag.
  if (soundName != kMusic) sound.latestStream = StartStream(*sound.player);
}

void OldSoundManager::PlaySoundWithDelay(const std::string& soundName, float delayInSeconds) {
  StartRoutine(PlayLater(soundName, delayInSeconds));
}

void OldSoundManager::StopSound(const std::string& soundName, bool ignoreAndroidSoundHandler) {
  if (ignoreAndroidSoundHandler) return Named(soundName).player->Stop();
  Audio().Stop(Named(soundName).latestStream);
}

void OldSoundManager::PauseSound(const std::string& soundName) { Audio().Pause(Named(soundName).latestStream); }

void OldSoundManager::LoopSound(const std::string& soundName) { PlayOnPlayer(soundName, true); }

bool OldSoundManager::IsPlaying(const std::string& soundName) { return Named(soundName).player->IsPlaying(); }

void OldSoundManager::ChangeVolumeSound(const std::string& soundName, float perc) {
  const Sound& sound = Named(soundName);
  // Scales the scene's volume rather than the present one, so repeated calls do not add up: 0.8 at
  // 0.5 gives 0.4 each time.
  sound.player->SetVolume(sound.startVolume * perc);
  Audio().SetVolume(sound.latestStream, sound.player->Volume());
}

void OldSoundManager::ChangeVolumeAll(float perc) {
  for (const auto& [name, sound] : sounds) ChangeVolumeSound(name, perc);
}

void OldSoundManager::OnCreate() {
  SigletonComponent::OnCreate();
  // A duplicate has just been destroyed by the base hook and must not collect sounds.
  if (instance() != this) return;
  for (const Node* child : GetNode()->Children()) {
    AudioPlayer* const player = child->Require<AudioPlayer>();
    sounds.try_emplace(child->name, Sound{player, player->Volume()});
  }
}

OldSoundManager::Sound& OldSoundManager::Named(const std::string& soundName) {
  const auto entry = sounds.find(soundName);
  if (entry == sounds.end()) throw std::out_of_range("there is no sound \"" + soundName + "\"");
  return entry->second;
}

void OldSoundManager::PlayOnPlayer(const std::string& soundName, bool loop) {
  AudioPlayer& player = *Named(soundName).player;
  player.loop = loop;
  player.Play();
}

VoiceId OldSoundManager::StartStream(const AudioPlayer& player) {
  std::erase_if(streams_, [](VoiceId stream) { return !Audio().IsPlaying(stream); });
  // With five sounds and five streams still playing, the oldest is cut off to make room. The table
  // cannot be empty here, since Named has already found an entry.
  if (streams_.size() >= sounds.size()) {
    Audio().Stop(streams_.front());
    streams_.erase(streams_.begin());
  }
  return streams_.emplace_back(Audio().Play(player.clip, player.Volume()));
}

// Takes the name by value because the routine outlives the caller's string.
Routine OldSoundManager::PlayLater(std::string soundName, float seconds) {
  co_await Seconds(seconds);
  PlaySound(soundName);
}

}  // namespace tindlewick
