/*
 * Sums the tracks frame by frame under a lock that the steering calls share. Those calls just set
 * targets; Advance moves the gain towards them, and Mix drops tracks that are over.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <limits>

namespace tindlewick {
namespace {

constexpr float kGainStep = 1.0f / Mixer::kFadeFrames;

// Two samples of 30,000 add up to 60,000 and become 32,767 instead of wrapping round.
std::int16_t Saturate(float sum) {
  using Limits = std::numeric_limits<std::int16_t>;
  return static_cast<std::int16_t>(std::clamp<float>(sum, Limits::min(), Limits::max()));
}

}  // namespace

void Mixer::Start(VoiceId id, std::shared_ptr<const Samples> samples, float volume, bool loop, Clock::Duration from) {
  const std::size_t frames = samples->size() / kChannels;
  const std::size_t frame = from * kRate / std::chrono::seconds(1);
  if (frames == 0 || (!loop && frame >= frames)) return;
  const std::scoped_lock lock(lock_);
  // Joining a looped clip of 44,100 frames at 2.5 s gives frame 110,250, so 22,050 within the clip
  // and sample 44,100.
  tracks_.push_back({id, std::move(samples), frame % frames * kChannels, volume, frame == 0 ? volume : 0, loop});
}

template <class T>
void Mixer::Set(VoiceId id, T Track::*field, T value) {
  const std::scoped_lock lock(lock_);
  const auto track = std::ranges::find(tracks_, id, &Track::id);
  if (track != tracks_.end()) (*track).*field = value;
}

// The track stays until its gain has reached zero.
void Mixer::Stop(VoiceId id) { Set(id, &Track::stopped, true); }

void Mixer::SetPaused(VoiceId id, bool paused) { Set(id, &Track::paused, paused); }

void Mixer::SetVolume(VoiceId id, float volume) { Set(id, &Track::volume, volume); }

void Mixer::Mix(std::span<std::int16_t> output) {
  const std::scoped_lock lock(lock_);
  for (std::size_t i = 0; i + 1 < output.size(); i += kChannels) {
    float left = 0;
    float right = 0;
    for (Track& track : tracks_) track.Advance(left, right);
    output[i] = Saturate(left);
    output[i + 1] = Saturate(right);
  }
  std::erase_if(tracks_, [](const Track& track) { return track.IsOver(); });
}

void Mixer::Track::Advance(float& left, float& right) {
  // A paused track plays on through its fade, then holds its position.
  if (IsOver() || (paused && gain == 0)) return;
  // At most one step per frame: from 0 to 0.5 takes 221 frames.
  gain = std::clamp(paused || stopped ? 0 : volume, gain - kGainStep, gain + kGainStep);
  left += gain * (*samples)[position++];
  right += gain * (*samples)[position++];
  if (loop && position == samples->size()) position = 0;
}

}  // namespace tindlewick
