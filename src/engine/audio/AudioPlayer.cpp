/*
 * Ties a component to one voice of the engine's AudioDevice, stopping the old voice before a new
 * one starts.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"

namespace tindlewick {

void AudioPlayer::Play() {
  if (std::exchange(isPaused_, false)) return Engine::I().Audio().Resume(voice_);
  Stop();
  if (IsLive()) voice_ = Engine::I().Audio().Play(clip, volume, loop);
}

void AudioPlayer::Stop() {
  isPaused_ = false;
  Engine::I().Audio().Stop(std::exchange(voice_, VoiceId::None));
}

void AudioPlayer::Pause() {
  // A second Pause finds nothing playing; "|=" keeps the flag, so Play still resumes.
  isPaused_ |= IsPlaying();
  Engine::I().Audio().Pause(voice_);
}

bool AudioPlayer::IsPlaying() const { return Engine::I().Audio().IsPlaying(voice_); }

void AudioPlayer::SetVolume(float newVolume) {
  volume = std::clamp(newVolume, 0.0f, 1.0f);
  Engine::I().Audio().SetVolume(voice_, volume);
}

}  // namespace tindlewick
