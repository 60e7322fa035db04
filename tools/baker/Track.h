#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace tindlewick {

constexpr int kSampleRate = 44100;

/// Stereo sound on its way from single notes to a finished clip.
class Track {
 public:
  /// `pan` runs from -1 (left) to 1 (right).
  void Mix(std::span<const float> samples, double startSeconds, double volume, double pan);
  void AddReverb(double amount);
  /// Removes any offset, and the rumble that no speaker plays.
  void RemoveRumble();
  /// Lays whatever rings on after `seconds` over the beginning, so that the track repeats without a seam.
  void FoldIntoLoop(double seconds);
  /// Cuts the track where it has died away, with a short fade.
  void TrimEnd();
  /// Brings the loudest tenth of a second to this RMS level, or as near as the peaks allow.
  void SetLoudness(double decibels);

  /// A 16-bit WAV file.
  std::string ToWav() const;

 private:
  size_t Length() const { return channels_[0].size(); }
  void Resize(size_t length);
  float Peak() const;

  std::array<std::vector<float>, 2> channels_;
};

}  // namespace tindlewick
