/*
 * Opens the sound device on a thread of its own, lets SDL_mixer's music hook pull frames from the
 * Mixer, and decodes WAV bytes into the format the Mixer adds up.
 */
#include "engine/audio/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <stdexcept>

namespace tindlewick {
namespace {

/// 12 ms: short enough for a tap to sound at once.
constexpr int kBufferFrames = 512;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card, ALSA would print a screenful of complaints about its configuration.
void SilenceAlsa() {
  void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
  void* const setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

// SDL_mixer calls this on the sound thread with a size in bytes: 2,048 are 1,024 samples, or 512
// frames.
void Feed(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)});
}

}  // namespace

Speakers::Speakers(Mixer& mixer) {
  opener_ = std::thread([this, &mixer] {
    Open(mixer);
    SDL_TLSCleanup();  // SDL tidies up only after threads that it started itself
  });
}

Speakers::~Speakers() {
  // Joined first, because the opener may still be at work and sets open_.
  opener_.join();
  if (!open_) return;
  // Unhooked before the device closes, so that nothing calls the mixer any more.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::Open(Mixer& mixer) {
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  constexpr int kNoFormatChanges = 0;
  // Allowing no changes makes SDL convert for the hardware, so Feed can count on 16-bit stereo.
  if (Mix_OpenAudioDevice(Mixer::kRate, AUDIO_S16SYS, Mixer::kChannels, kBufferFrames, nullptr, kNoFormatChanges)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_HookMusic(Feed, &mixer);
  open_ = true;
}

// SDL_mixer converts to the opened device's format, so the device must be open.
Mixer::Samples Speakers::Decode(std::string_view wav) const {
  constexpr int kCloseSource = 1;
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
      Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), kCloseSource), Mix_FreeChunk);
  if (!chunk) throw std::runtime_error(Mix_GetError());
  const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  // Whole frames only: the mixer reads in pairs and finds the end by equality.
  const std::size_t frames = chunk->alen / (sizeof(std::int16_t) * Mixer::kChannels);
  return Mixer::Samples(samples, samples + frames * Mixer::kChannels);
}

}  // namespace tindlewick
