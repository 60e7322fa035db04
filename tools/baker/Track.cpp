/*
 * Works on a stereo track in memory: mixes in samples, adds effects, cuts the length, sets the
 * level and encodes the result as WAV. The methods change the samples in place, so the order of
 * calls matters. AddReverb lengthens the track, so FoldIntoLoop or TrimEnd belongs after it.
 * SetLoudness belongs after whatever else changes the level, since it holds down the peak that
 * ToWav has to fit into 16 bits.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tindlewick {
namespace {

constexpr double kPeakCeiling = 0.8;
/// Relative to the peak: -54 dB.
constexpr float kDiedAway = 0.002f;
constexpr size_t kFadeLength = kSampleRate / 50;
constexpr size_t kLoudnessWindow = kSampleRate / 10;
constexpr float kRumbleHertz = 30;

constexpr size_t kReverbTail = 2 * kSampleRate;
// Delays in samples. They share no factor, so echoes of different lines seldom coincide.
constexpr std::array<size_t, 6> kEchoDelays = {1109, 1237, 1361, 1493, 1621, 1777};
constexpr std::array<size_t, 3> kDiffuserDelays = {557, 337, 211};
// Side 1 gets lines this much longer, so that its echoes differ from those of side 0.
constexpr size_t kStereoSpread = 29;
constexpr float kEchoFeedback = 0.8f;
constexpr float kEchoBrightness = 0.55f;

/// Schroeder's room: damped echoes side by side, smeared by all-pass filters.
std::vector<float> Reverberation(const std::vector<float>& dry, size_t spread) {
  std::vector<float> wet(dry.size());
  for (size_t delay : kEchoDelays) {
    std::vector<float> line(delay + spread);
    float damped = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      // The line is a ring: the slot holds what was stored one full line ago, and is read before
      // it is overwritten.
      float& slot = line[i % line.size()];
      wet[i] += slot / kEchoDelays.size();
      // A low-pass inside the loop makes high tones die sooner, and feedback below 1 makes the
      // echoes fade.
      damped += kEchoBrightness * (slot - damped);
      slot = dry[i] + kEchoFeedback * damped;
    }
  }
  for (size_t delay : kDiffuserDelays) {
    std::vector<float> line(delay + spread);
    for (size_t i = 0; i < wet.size(); ++i) {
      float& slot = line[i % line.size()];
      const float fed = wet[i] + slot / 2;
      wet[i] = slot - fed / 2;
      slot = fed;
    }
  }
  return wet;
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  // 0x1234 in two bytes gives 34 12. A negative sample arrives as its two's complement, so its low
  // bytes are right as they are.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

void Track::Resize(size_t length) {
  for (std::vector<float>& channel : channels_) channel.resize(length);
}

float Track::Peak() const {
  float peak = 0;
  for (const std::vector<float>& channel : channels_) {
    for (float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

void Track::Mix(std::span<const float> samples, double startSeconds, double volume, double pan) {
  const size_t start = std::lround(startSeconds * kSampleRate);
  Resize(std::max(Length(), start + samples.size()));
  // Pan runs from -1 to 1. At -1 the cosine and sine are 1 and 0, at 0 both are 0.707; their
  // squares add up to 1 throughout, so the power stays even.
  const double angle = (pan + 1) * std::numbers::pi / 4;
  const std::array<double, 2> gains = {volume * std::cos(angle), volume * std::sin(angle)};
  for (size_t side = 0; side < channels_.size(); ++side) {
    for (size_t i = 0; i < samples.size(); ++i) channels_[side][start + i] += samples[i] * gains[side];
  }
}

void Track::AddReverb(double amount) {
  Resize(Length() + kReverbTail);
  for (size_t side = 0; side < channels_.size(); ++side) {
    const std::vector<float> wet = Reverberation(channels_[side], side * kStereoSpread);
    for (size_t i = 0; i < wet.size(); ++i) channels_[side][i] += wet[i] * amount;
  }
}

void Track::RemoveRumble() {
  constexpr float kFollow = 2 * std::numbers::pi_v<float> * kRumbleHertz / kSampleRate;
  for (std::vector<float>& channel : channels_) {
    float rumble = 0;
    for (float& sample : channel) {
      // `rumble` follows the slow part of the signal, a constant offset included, and taking it
      // away leaves the rest.
      rumble += kFollow * (sample - rumble);
      sample -= rumble;
    }
  }
}

void Track::FoldIntoLoop(double seconds) {
  const size_t length = std::max(1L, std::lround(seconds * kSampleRate));
  for (std::vector<float>& channel : channels_) {
    // What rings on past the end sounds at the start, as if left over from the previous round:
    // with a length of 100, sample 250 is added to sample 50.
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
  }
  Resize(length);
}

void Track::TrimEnd() {
  const float floor = Peak() * kDiedAway;
  size_t end = Length();
  while (end > 0 && std::abs(channels_[0][end - 1]) <= floor && std::abs(channels_[1][end - 1]) <= floor) --end;
  // The fade lies after the last sample above the floor and ends in exactly 0. A silent track
  // becomes a fade's length of silence.
  Resize(end + kFadeLength);
  for (std::vector<float>& channel : channels_) {
    for (size_t i = 0; i < kFadeLength; ++i) channel[end + i] *= 1 - (i + 1.0f) / kFadeLength;
  }
}

void Track::SetLoudness(double decibels) {
  const auto power = [&](size_t i) { return (std::pow(channels_[0][i], 2) + std::pow(channels_[1][i], 2)) / 2; };
  double energy = 0, loudest = 0;
  for (size_t i = 0; i < Length(); ++i) {
    // A sliding sum: each step adds the newest sample's power and takes off the one that leaves
    // the window.
    energy += power(i) - (i >= kLoudnessWindow ? power(i - kLoudnessWindow) : 0);
    loudest = std::max(loudest, energy);
  }
  if (loudest == 0) return;
  // For -20 decibels the target is 0.1, so a loudest window of 0.25 gives a gain of 0.4, unless
  // the peak would then pass the ceiling.
  const double wanted = std::pow(10, decibels / 20) / std::sqrt(loudest / kLoudnessWindow);
  const double gain = std::min(wanted, kPeakCeiling / Peak());
  for (std::vector<float>& channel : channels_) {
    for (float& sample : channel) sample *= gain;
  }
}

std::string Track::ToWav() const {
  constexpr int kFrameBytes = 4, kFormatBytes = 16, kHeaderBytesAfterSize = 36, kPcm = 1, kBits = 16;
  const std::uint32_t dataBytes = Length() * kFrameBytes;
  std::string wav = "RIFF";
  // The 36 bytes are 4 for WAVE, 24 for the format chunk and 8 for the head of the data chunk.
  AppendLittleEndian(wav, kHeaderBytesAfterSize + dataBytes, 4);
  wav += "WAVEfmt ";
  AppendLittleEndian(wav, kFormatBytes, 4);
  AppendLittleEndian(wav, kPcm, 2);
  AppendLittleEndian(wav, channels_.size(), 2);
  AppendLittleEndian(wav, kSampleRate, 4);
  AppendLittleEndian(wav, kSampleRate * kFrameBytes, 4);
  AppendLittleEndian(wav, kFrameBytes, 2);
  AppendLittleEndian(wav, kBits, 2);
  wav += "data";
  AppendLittleEndian(wav, dataBytes, 4);
  for (size_t i = 0; i < Length(); ++i) {
    for (const std::vector<float>& channel : channels_) AppendLittleEndian(wav, std::lround(channel[i] * INT16_MAX), 2);
  }
  return wav;
}

}  // namespace tindlewick
