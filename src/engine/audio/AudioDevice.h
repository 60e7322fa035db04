#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceId.h"
#include "helpers/Clock.h"
#include "helpers/Delegate.h"

namespace tindlewick {

class Mixer;
class Speakers;

/// Plays clips. Voices start, last and end by `Clock::Current()`, so the game behaves the same whether or not anything
/// can be heard. Main thread only; destroy it before SDL is shut down.
class AudioDevice {
 public:
  /// `Speakers` is silent too on a machine without a sound device.
  enum class Output { Speakers, Silent };

  explicit AudioDevice(Output output);
  ~AudioDevice();

  /// The frame calls it once. The first call starts opening the sound device in the background, so it must come after
  /// the window is made; voices that began meanwhile join in when the device is ready.
  void Update();

  /// The volume runs from 0 to 1. No clip gives `VoiceId::None`.
  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume = 1, bool loop = false);
  void Stop(VoiceId id);
  void Pause(VoiceId id);
  void Resume(VoiceId id);
  void SetVolume(VoiceId id, float volume);
  /// False once the voice has ended or been stopped, and while it is paused.
  bool IsPlaying(VoiceId id) const;

  /// Whether a sound device is open.
  bool IsAudible() const { return audible_; }

  /// Tells each clip that starts: (name, volume, loop).
  Event<const std::string&, float, bool> onPlay;

 private:
  struct Voice {
    Clock::Duration Position() const;
    bool HasEnded() const { return !loop && Position() >= clip->Length(); }

    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    float volume;
    bool loop;
    /// When it would have started, had it never been paused.
    Clock::Duration start;
    std::optional<Clock::Duration> pausedAt;
  };

  Voice* Find(VoiceId id);
  void Sound(const Voice& voice, Clock::Duration from);

  Output output_;
  bool audible_ = false;
  std::uint64_t lastId_ = 0;
  std::vector<Voice> voices_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<Speakers> speakers_;
};

}  // namespace tindlewick
