/*
 * Plays one-shot effects straight on the audio device and looped sounds on pooled AudioPlayers.
 * Clips are loaded once into a cache by path, while a second map ties each looped path to its
 * player. The stored switches are read at the moment of a request, and only by some of the
 * methods: PlayBacksound, PlayNowLoopSound and OprationMusics do as they are told.
 */
#include "framework/sound/SoundManager.h"

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/StoredSettings.h"
#include "framework/Util.h"
#include "framework/resources/ResourceManager.h"

namespace tindlewick {
namespace {

constexpr std::string_view kSoundKey = "datakey_100";
constexpr std::string_view kMusicKey = "datakey_101";
constexpr int kOn = 1;
constexpr int kOff = 0;

// An unset switch falls back to on; a stored value other than 1 counts as off.
bool IsOn(std::string_view key) { return Engine::I().Stored().GetInt(key, kOn) == kOn; }

void Switch(std::string_view key, bool on) { Engine::I().Stored().SetInt(key, on ? kOn : kOff); }

}  // namespace

void SoundManager::PlaySound(const std::string& path, bool isLoop, bool isStop) {
  // With the music switch off, a request to start becomes a stop, yet the path is still remembered
  // for PlayNowLoopSound.
  if (isLoop) return PlayBacksound(path, !isStop && CanPlayMusic());
  Play(LoadAudioClip(path));
}

void SoundManager::Play(const std::shared_ptr<AudioClip>& clip, Vec2) {
  if (CanPlaySound()) Engine::I().Audio().Play(clip);
}

void SoundManager::PlayBacksound(const std::string& path, bool canPlay) {
  nowPlayLoopPath = path;
  if (!canPlay) return StopLoop(path);
  if (MusicIsPlaying(path)) return m_WrokingAudioSource.at(path)->Play();
  StartLoop(path);
}

void SoundManager::PlayNowLoopSound(bool isPlay) {
  if (!nowPlayLoopPath.empty()) PlayBacksound(nowPlayLoopPath, isPlay);
}

void SoundManager::PlayLoopEffectSound(const std::string& path, bool isStop) {
  // Comes before the switch test, so a loop can still be ended after effects were turned off.
  if (isStop) return StopLoop(path);
  if (CanPlaySound() && !MusicIsPlaying(path)) StartLoop(path);
}

void SoundManager::OprationMusics(bool isPlay, bool stopIsClearn) {
  if (m_WrokingAudioSource.empty()) return;
  for (const auto& [path, player] : m_WrokingAudioSource) isPlay ? player->Play() : player->Stop();
  if (isPlay || !stopIsClearn) return;
  for (const auto& [path, player] : m_WrokingAudioSource) player->clip = nullptr;
  // A later call with `isPlay` finds nothing to resume, but nowPlayLoopPath survives, so
  // PlayNowLoopSound can still start that music.
  m_WrokingAudioSource.clear();
  Util::ClearMemory();
}

bool SoundManager::CanPlaySound() const { return IsOn(kSoundKey); }
void SoundManager::SetCanPlaySound(bool canPlay) { Switch(kSoundKey, canPlay); }
bool SoundManager::CanPlayMusic() const { return IsOn(kMusicKey); }
void SoundManager::SetCanPlayMusic(bool canPlay) { Switch(kMusicKey, canPlay); }

std::shared_ptr<AudioClip> SoundManager::LoadAudioClip(const std::string& path) {
  if (!sounds.contains(path)) {
    // "a/b/click" splits into "a/b/" and "click". Without a slash, npos + 1 wraps to 0, which
    // leaves the folder empty and the whole path as the name.
    const std::size_t nameStart = path.rfind('/') + 1;
    Add(path, ResourceManager::I().LoadAsset<AudioClip>(path.substr(0, nameStart), path.substr(nameStart), this));
  }
  return Get(path);
}

void SoundManager::Add(const std::string& path, std::shared_ptr<AudioClip> clip) {
  // A failed load is not cached, so the next request tries again.
  if (clip) sounds.try_emplace(path, std::move(clip));
}

std::shared_ptr<AudioClip> SoundManager::Get(const std::string& path) const {
  const auto entry = sounds.find(path);
  return entry == sounds.end() ? nullptr : entry->second;
}

AudioPlayer* SoundManager::GetCanUseAudioSorce() {
  const auto isIdle = [](const AudioPlayer* player) { return !player->clip || !player->IsPlaying(); };
  const auto idle = std::find_if(m_AudioCantaner.rbegin(), m_AudioCantaner.rend(), isIdle);
  if (idle != m_AudioCantaner.rend()) return *idle;
  AudioPlayer* const player = GetNode()->Add<AudioPlayer>();
  player->loop = true;
  m_AudioCantaner.emplace_back(player);
  return player;
}

void SoundManager::StartLoop(const std::string& path) {
  // Loaded before a player is sought, so a missing clip does not make the pool grow.
  std::shared_ptr<AudioClip> clip = LoadAudioClip(path);
  if (!clip) return;
  AudioPlayer* const player = GetCanUseAudioSorce();
  player->clip = std::move(clip);
  player->Play();
  m_WrokingAudioSource[path] = player;
}

void SoundManager::StopLoop(const std::string& path) {
  // Gives an empty node when the path has no player, which makes a needless stop harmless.
  const auto entry = m_WrokingAudioSource.extract(path);
  if (!entry) return;
  entry.mapped()->Stop();
  entry.mapped()->clip = nullptr;
  Util::ClearMemory();
}

}  // namespace tindlewick
