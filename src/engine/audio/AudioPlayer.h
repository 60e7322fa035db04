#pragma once

#include <memory>

#include "engine/audio/VoiceId.h"
#include "engine/scene/Component.h"

namespace tindlewick {

class AudioClip;

/// Plays one clip at a time, and falls silent when it is disabled or destroyed.
class AudioPlayer : public Component {
 public:
  /// Plays `clip` from its start, or goes on after Pause.
  void Play();
  void Stop();
  void Pause();
  bool IsPlaying() const;

  float Volume() const { return volume; }
  void SetVolume(float newVolume);

  /// Both count from the next Play.
  std::shared_ptr<AudioClip> clip;
  bool loop = false;

 protected:
  void OnDisable() override { Stop(); }

 private:
  float volume = 1;
  VoiceId voice_ = VoiceId::None;
  bool isPaused_ = false;

  TEMPLATE_FIELDS(AudioPlayer, Component, clip, loop, volume)
};

}  // namespace tindlewick
