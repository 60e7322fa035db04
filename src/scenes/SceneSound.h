#pragma once

#include <string>

/// The sounds of the scene-based screens, through the scene's sound manager; silent in a scene without one.
namespace tindlewick::SceneSound {

/// The click that every button of these screens makes first.
void Button();
void Play(const std::string& name);
void PlayAfter(const std::string& name, float seconds);
void LoopMusic();
/// Every sound on or off, then the music on or off: the music's switch wins for the music.
void SetVolumes(bool soundOn, bool musicOn);
/// Mutes the music, or brings it back, while a video plays.
void SetMusicFactor(float factor);

}  // namespace tindlewick::SceneSound
