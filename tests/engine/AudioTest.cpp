/*
 * Tests sound from parsing WAV bytes, through voices on a device, down to the mixed samples. Clips
 * are built in memory from one constant level, so an expected output is simply that level times
 * the volume. The Audio fixture measures voice lengths on a virtual clock, while the threaded test
 * waits in real time for a file that SDL writes. MixerTest works without a device and compares
 * single samples.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "helpers/SafeFile.h"
#include "support/TempFolder.h"
#include "support/VirtualClock.h"

namespace tindlewick {
namespace {

using namespace std::literals;
using testing::Each;
using testing::ElementsAre;

// Gives the lowest bytes first, as WAV files need: 1000 is 0x03E8 and becomes E8 03. A negative
// level works too, since its low bytes survive the conversion.
std::string Bytes(std::size_t number, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
  return bytes;
}

/// Half a second of one 16-bit mono level, behind a chunk of odd size that a reader has to skip.
std::string Wav(int level = 1000, int rate = Mixer::kRate) {
  std::string data;
  for (int i = 0; i < rate / 2; ++i) data += Bytes(level, 2);
  // In order: PCM, one channel, samples per second, bytes per second, bytes per frame, bits per
  // sample.
  const std::string format =
      Bytes(1, 2) + Bytes(1, 2) + Bytes(rate, 4) + Bytes(rate * 2, 4) + Bytes(2, 2) + Bytes(16, 2);
  // The note chunk declares one byte, and the zero after it is the padding that RIFF puts behind
  // an odd size. The s suffix keeps that zero from ending the literal.
  const std::string chunks =
      "WAVEfmt " + Bytes(format.size(), 4) + format + "note" + Bytes(1, 4) + "a\0data"s + Bytes(data.size(), 4) + data;
  return "RIFF" + Bytes(chunks.size(), 4) + chunks;
}

TEST(AudioClip, KnowsItsLengthAndRefusesWhatIsNotAWavFile) {
  const std::string wav = Wav(0, 8000);
  EXPECT_EQ(AudioClip("whole", wav).Length(), 500ms);
  // The header still promises 8000 bytes, but 4000 are left: 2000 samples at 8000 a second last
  // 250 ms.
  EXPECT_EQ(AudioClip("cut", wav.substr(0, wav.size() - 4000)).Length(), 250ms);
  // The last 8000 bytes are the samples, so this cuts the file at every point inside its headers.
  for (std::size_t size = 0; size < wav.size() - 8000; ++size) {
    EXPECT_THROW(AudioClip("header", wav.substr(0, size)), std::runtime_error) << size;
  }
  EXPECT_THROW(AudioClip("no rate", Wav(0, 0)), std::runtime_error);
}

class Audio : public testing::Test {
 protected:
  VirtualClock clock;
  std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>("win", Wav());
};

TEST_F(Audio, VoicesLastTheirLengthByTheClockWithoutThePauses) {
  AudioDevice device(AudioDevice::Output::Silent);
  std::vector<std::tuple<std::string, float, bool>> started;
  device.onPlay.Add(
      [&](const std::string& name, float volume, bool loop) { started.emplace_back(name, volume, loop); });
  const VoiceId once = device.Play(clip, 0.5f);
  // A volume of 7 is brought down to 1, as the event shows.
  const VoiceId looped = device.Play(clip, 7, true);
  EXPECT_THAT(started, ElementsAre(std::tuple("win", 0.5f, false), std::tuple("win", 1.0f, true)));

  clock.Advance(200ms);
  device.Pause(once);
  clock.Advance(10s);
  device.Update();
  // A paused voice does not count as playing, yet Update has to keep it for Resume.
  EXPECT_FALSE(device.IsPlaying(once));
  device.Resume(once);
  // 200 ms before the pause and 299 ms now make 499 of 500, so one more millisecond ends the
  // voice. The 10 s of pause are not counted.
  clock.Advance(299ms);
  EXPECT_TRUE(device.IsPlaying(once));
  clock.Advance(1ms);
  EXPECT_FALSE(device.IsPlaying(once));

  EXPECT_TRUE(device.IsPlaying(looped));
  device.Stop(looped);
  EXPECT_FALSE(device.IsPlaying(looped));
  device.Update();
  const VoiceId next = device.Play(clip);
  // Ids of voices that have ended, and the one returned for no clip, must not stop the voice
  // started later.
  for (const VoiceId stale : {once, looped, device.Play(nullptr)}) device.Stop(stale);
  EXPECT_TRUE(device.IsPlaying(next));
}

TEST_F(Audio, WithoutASoundDeviceTheGameGoesOnAndTheTerminalStaysClean) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "no-such-card", 1);
  // Capturing starts before the device is made and ends after the inner block has destroyed it, so
  // messages from opening and closing would both show.
  testing::internal::CaptureStderr();
  {
    AudioDevice device(AudioDevice::Output::Speakers);
    device.Update();
    EXPECT_TRUE(device.IsPlaying(device.Play(clip)));
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Audio, ThreadedOutputCarriesVoicesFromBeforeAndAfterTheDeviceOpened) {
  const TempFolder folder;
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (folder / "sound").c_str(), 1);
  AudioDevice device(AudioDevice::Output::Speakers);
  // Waits up to 2000 times 10 ms for the file to end in two stereo frames of the level. Update has
  // to run in the loop, and the file may not exist yet.
  const auto hears = [&](int level) {
    const std::string frames = Bytes(level, 2) + Bytes(level, 2) + Bytes(level, 2) + Bytes(level, 2);
    for (int tries = 0; tries < 2000; ++tries, std::this_thread::sleep_for(10ms)) {
      device.Update();
      if (SafeFile::Read(folder / "sound").value_or("").ends_with(frames)) return true;
    }
    return false;
  };

  const VoiceId music = device.Play(clip, 0.5f, true);
  EXPECT_TRUE(hears(500));
  const VoiceId effect = device.Play(std::make_shared<AudioClip>("hum", Wav(64)), 1, true);
  device.SetVolume(music, 0.25f);
  // 1000 at a quarter volume is 250, and the second voice adds 64.
  EXPECT_TRUE(hears(250 + 64));
  device.Pause(music);
  EXPECT_TRUE(hears(64));
  device.Resume(music);
  device.Stop(effect);
  EXPECT_TRUE(hears(250));
}

class MixerTest : public testing::Test {
 protected:
  void Start(VoiceId id, const Mixer::Samples& samples, bool loop, Clock::Duration from = {}) {
    mixer.Start(id, std::make_shared<Mixer::Samples>(samples), 1, loop, from);
  }

  Mixer::Samples Mix(int frames) {
    Mixer::Samples output(frames * Mixer::kChannels);
    mixer.Mix(output);
    return output;
  }

  Mixer mixer;
};

TEST_F(MixerTest, LoopsWithoutAGapEndsOtherVoicesAndSaturates) {
  // Voice 1 repeats its two frames, voice 2 ends after three. The first sums, 32768 and -32769,
  // are held at the 16-bit limits, and the last frame is voice 1 alone. The empty loop must not
  // hang the mixer, and voice 4 starts beyond its end and stays silent.
  Start(VoiceId{1}, {1, -1, 2, -2}, true);
  Start(VoiceId{2}, {32767, -32768, 10, 20, 30, 40}, false);
  Start(VoiceId{3}, {}, true);
  Start(VoiceId{4}, {9, 9}, false, 1s);
  EXPECT_THAT(Mix(4), ElementsAre(32767, -32768, 12, 18, 31, 39, 2, -2));
}

TEST_F(MixerTest, NoChangeOfLoudnessClicks) {
  constexpr int kLevel = 20'000;
  constexpr VoiceId kId{1};
  int last = 0;
  const auto expectRampTo = [&](int level) {
    for (const int sample : Mix(Mixer::kFadeFrames + 1)) {
      // Compares each sample with the one before, also across calls, because last is kept outside
      // the lambda. A full change spread over the fade moves by at most this much per frame, with
      // 1 for rounding.
      ASSERT_LE(std::abs(sample - std::exchange(last, sample)), kLevel / Mixer::kFadeFrames + 1);
    }
    EXPECT_THAT(Mix(10), Each(level));
  };

  // Starting inside a sound fades in from 0, whereas a voice started at its beginning is at full
  // strength at once.
  Start(kId, {kLevel, kLevel}, true, 1s);
  expectRampTo(kLevel);
  mixer.SetVolume(kId, 0.5f);
  expectRampTo(kLevel / 2);
  mixer.SetPaused(kId, true);
  expectRampTo(0);
  // Resuming returns to the half volume set before the pause, not to the full one.
  mixer.SetPaused(kId, false);
  expectRampTo(kLevel / 2);
  // A stopped voice has to stay in the mixer until its fade has ended.
  mixer.Stop(kId);
  expectRampTo(0);
}

}  // namespace
}  // namespace tindlewick
