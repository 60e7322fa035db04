/*
 * Keeps the list of voices by the clock alone and mirrors it to the mixer once a sound device is
 * open. Play, Pause and the rest change the list first, so their answers don't depend on the
 * device. Update drops ended voices and, when the speakers become ready, hands over those still
 * running.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/Mixer.h"
#include "engine/audio/Speakers.h"
#include "engine/platform/Log.h"

namespace tindlewick {
namespace {

Clock::Duration Now() { return Clock::Current().Monotonic(); }

/// Takes "not a number" for silence too.
float ClampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0; }

}  // namespace

Clock::Duration AudioDevice::Voice::Position() const { return pausedAt.value_or(Now()) - start; }

AudioDevice::AudioDevice(Output output) : output_(output), mixer_(std::make_unique<Mixer>()) {}

// Members go in reverse order, so the speakers stop calling the mixer before it is destroyed.
AudioDevice::~AudioDevice() = default;

void AudioDevice::Update() {
  std::erase_if(voices_, [](const Voice& voice) { return voice.HasEnded(); });
  if (output_ == Output::Silent || audible_) return;

  if (!speakers_) speakers_ = std::make_unique<Speakers>(*mixer_);
  if (!speakers_->IsOpen()) return;
  audible_ = true;
  // Voices join at the point they have reached by now, not at their start.
  for (const Voice& voice : voices_) Sound(voice, voice.Position());
}

VoiceId AudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip) return VoiceId::None;
  const Voice voice{VoiceId{++lastId_}, std::move(clip), ClampVolume(volume), loop, Now()};
  voices_.push_back(voice);
  if (audible_) Sound(voice, {});
  // Uses the local copy, so a handler may play or stop sounds and thereby change voices_.
  onPlay(voice.clip->Name(), voice.volume, loop);
  return voice.id;
}

void AudioDevice::Stop(VoiceId id) {
  std::erase_if(voices_, [id](const Voice& voice) { return voice.id == id; });
  mixer_->Stop(id);
}

void AudioDevice::Pause(VoiceId id) {
  Voice* voice = Find(id);
  if (!voice || voice->pausedAt) return;
  voice->pausedAt = Now();
  mixer_->SetPaused(id, true);
}

void AudioDevice::Resume(VoiceId id) {
  Voice* voice = Find(id);
  if (!voice || !voice->pausedAt) return;
  // Started at 10 s, paused at 12 s and resumed at 15 s, a voice gets the start 13 s, and its
  // position is still 2 s.
  voice->start += Now() - *voice->pausedAt;
  voice->pausedAt.reset();
  mixer_->SetPaused(id, false);
}

void AudioDevice::SetVolume(VoiceId id, float volume) {
  if (Voice* voice = Find(id)) voice->volume = ClampVolume(volume);
  mixer_->SetVolume(id, ClampVolume(volume));
}

bool AudioDevice::IsPlaying(VoiceId id) const {
  const auto voice = std::ranges::find(voices_, id, &Voice::id);
  return voice != voices_.end() && !voice->pausedAt && !voice->HasEnded();
}

// An ended voice counts as gone even before Update erases it.
AudioDevice::Voice* AudioDevice::Find(VoiceId id) {
  const auto voice = std::ranges::find(voices_, id, &Voice::id);
  return voice == voices_.end() || voice->HasEnded() ? nullptr : &*voice;
}

// Needs open speakers, which do the decoding. The clip trades its bytes for samples that its later
// voices share. After a failure it keeps an empty list, which the mixer ignores, so the warning
// comes once per clip.
void AudioDevice::Sound(const Voice& voice, Clock::Duration from) {
  const AudioClip& clip = *voice.clip;
  if (!clip.samples_) {
    Mixer::Samples samples;
    try {
      samples = speakers_->Decode(std::exchange(clip.wav_, {}));
    } catch (const std::runtime_error& error) {
      Log::Warning(clip.Name() + " stays silent: " + error.what());
    }
    clip.samples_ = std::make_shared<const Mixer::Samples>(std::move(samples));
  }
  mixer_->Start(voice.id, clip.samples_, voice.volume, voice.loop, from);
  if (voice.pausedAt) mixer_->SetPaused(voice.id, true);
}

}  // namespace tindlewick
