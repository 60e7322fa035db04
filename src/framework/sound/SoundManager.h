#pragma once

#include <map>

#include "engine/audio/AudioPlayer.h"
#include "framework/singletons/SingleObject.h"
#include "framework/sound/SoundType.h"

namespace tindlewick {

/// The music and effects of the panel screens, by resource path. A clip that is missing plays nothing.
class SoundManager : public SingleObject<SoundManager> {
 public:
  /// An effect, once; or with `isLoop` music, which `isStop` stops. Each heeds its switch.
  void PlaySound(const std::string& path, bool isLoop = false, bool isStop = false);
  /// An effect from a clip. Nothing is heard from a side, so the position makes no difference.
  void Play(const std::shared_ptr<AudioClip>& clip, Vec2 position = Vec2(0));

  /// Starts the music from its beginning, or stops it.
  void PlayBacksound(const std::string& path, bool canPlay);
  /// The same for the music that was last started or stopped.
  void PlayNowLoopSound(bool isPlay);
  void PlayLoopEffectSound(const std::string& path, bool isStop);
  /// Plays or stops every looped sound. With `stopIsClearn` the stopped ones are forgotten.
  void OprationMusics(bool isPlay, bool stopIsClearn);
  /// Whether the looped sound has a player, sounding or not.
  bool MusicIsPlaying(const std::string& path) const { return m_WrokingAudioSource.contains(path); }

  // The stored switches. Changing one starts and stops nothing.

  bool CanPlaySound() const;
  void SetCanPlaySound(bool canPlay);
  bool CanPlayMusic() const;
  void SetCanPlayMusic(bool canPlay);

  /// Through the cache.
  std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path);
  /// The cache itself; an entry is never replaced.
  void Add(const std::string& path, std::shared_ptr<AudioClip> clip);
  std::shared_ptr<AudioClip> Get(const std::string& path) const;

  /// An idle looping player of the pool, which grows when there is none.
  AudioPlayer* GetCanUseAudioSorce();

 private:
  void StartLoop(const std::string& path);
  void StopLoop(const std::string& path);

  std::map<std::string, std::shared_ptr<AudioClip>> sounds;
  std::vector<Handle<AudioPlayer>> m_AudioCantaner;
  std::map<std::string, Handle<AudioPlayer>> m_WrokingAudioSource;
  std::string nowPlayLoopPath;
};

}  // namespace tindlewick
