#pragma once

#include <map>

#include "engine/audio/AudioPlayer.h"
#include "framework/singletons/SigletonComponent.h"

namespace tindlewick {

/// The sounds of the scene front end. A scene places it, with one child for each sound that carries an AudioPlayer;
/// a name that is no child's throws std::out_of_range.
///
/// Effects bypass their player and take only its clip and volume: each play is a stream of its own, so they overlap.
/// `ignoreAndroidSoundHandler` asks for the player itself.
class OldSoundManager : public SigletonComponent<OldSoundManager> {
 public:
  static constexpr const char* kButtonSound = "button2";
  /// The music, which never plays as a stream.
  static constexpr const char* kMusic = "ambient01";

  void PlaySound(const std::string& soundName, bool ignoreAndroidSoundHandler = false);
  void PlaySoundWithDelay(const std::string& soundName, float delayInSeconds);
  void StopSound(const std::string& soundName, bool ignoreAndroidSoundHandler = false);
  /// Pauses its latest stream.
  void PauseSound(const std::string& soundName);

  /// These two concern the player.
  void LoopSound(const std::string& soundName);
  bool IsPlaying(const std::string& soundName);

  /// `perc` is a share of the volume that the scene gave it.
  void ChangeVolumeSound(const std::string& soundName, float perc);
  void ChangeVolumeAll(float perc);

 protected:
  void OnCreate() override;

 private:
  struct Sound {
    Handle<AudioPlayer> player;
    float startVolume;
    VoiceId latestStream = VoiceId::None;
  };

  Sound& Named(const std::string& soundName);
  void PlayOnPlayer(const std::string& soundName, bool loop);
  VoiceId StartStream(const AudioPlayer& player);
  Routine PlayLater(std::string soundName, float seconds);

  std::map<std::string, Sound> sounds;
  /// Oldest first; there are never more than there are sounds.
  std::vector<VoiceId> streams_;
};

}  // namespace tindlewick
