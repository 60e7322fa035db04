#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/VoiceId.h"
#include "helpers/Clock.h"

namespace tindlewick {

/// Adds the sounding voices up. Every change of loudness is a short ramp, sample by sample, so nothing clicks; the
/// channels of SDL2_mixer can only step once a buffer. The main thread steers it while the sound thread mixes.
class Mixer {
 public:
  static constexpr int kRate = 44'100;
  static constexpr int kChannels = 2;
  /// A ramp from full volume to silence takes this many frames: 10 ms.
  static constexpr int kFadeFrames = kRate / 100;

  /// Left and right in turn, at `kRate`.
  using Samples = std::vector<std::int16_t>;

  /// A voice that joins later than the start of its clip fades in.
  void Start(VoiceId id, std::shared_ptr<const Samples> samples, float volume, bool loop, Clock::Duration from = {});
  void Stop(VoiceId id);
  void SetPaused(VoiceId id, bool paused);
  void SetVolume(VoiceId id, float volume);

  /// Fills `output` with the next frames.
  void Mix(std::span<std::int16_t> output);

 private:
  struct Track {
    /// Adds its next frame to the sums.
    void Advance(float& left, float& right);
    bool IsOver() const { return position == samples->size() || (stopped && gain == 0); }

    VoiceId id;
    std::shared_ptr<const Samples> samples;
    std::size_t position;
    float volume;
    /// The loudness of this moment, on its way to `volume` or to silence.
    float gain;
    bool loop;
    bool paused = false;
    bool stopped = false;
  };

  template <class T>
  void Set(VoiceId id, T Track::*field, T value);

  std::mutex lock_;
  std::vector<Track> tracks_;
};

}  // namespace tindlewick
