/*
 * Checks that a clip's bytes are an uncompressed WAV file and works out its length from the
 * headers, without decoding a sample. The constructor keeps the bytes for AudioDevice to decode
 * later.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tindlewick {
namespace {

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormatSize = 16;
constexpr std::int64_t kUncompressedEncodings[] = {1 /* integers */, 3 /* floats */, 0xfffe /* extensible */};
constexpr std::int64_t kLowestRate = 4'000;
constexpr std::int64_t kHighestRate = 384'000;

// Goes from the last byte to the first: 44 AC 00 00 in hex gives 172 * 256 + 68 = 44,100. The cast
// keeps bytes above 127 from turning negative. The caller makes sure that the range exists.
std::int64_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
  std::int64_t number = 0;
  while (size-- > 0) number = number << 8 | static_cast<unsigned char>(bytes[offset + size]);
  return number;
}

/// The content of a chunk, or as much of it as the file holds.
std::optional<std::string_view> FindChunk(std::string_view wav, std::string_view id) {
  for (std::size_t at = kRiffHeaderSize; at + kChunkHeaderSize <= wav.size();) {
    const std::size_t size = LittleEndian(wav, at + 4, 4);
    if (wav.substr(at, 4) == id) return wav.substr(at + kChunkHeaderSize, size);
    // Chunks start at even offsets, so one of 5 bytes takes 8 + 5 + 1 = 14.
    at += kChunkHeaderSize + size + size % 2;
  }
  return std::nullopt;
}

std::optional<Clock::Duration> LengthOf(std::string_view wav) {
  const auto format = FindChunk(wav, "fmt ");
  const auto data = FindChunk(wav, "data");
  if (!format || !data || format->size() < kFormatSize) return std::nullopt;
  // Finding a chunk has shown that there are enough bytes for this substr.
  if (!wav.starts_with("RIFF") || wav.substr(8, 4) != "WAVE") return std::nullopt;

  const bool uncompressed = std::ranges::count(kUncompressedEncodings, LittleEndian(*format, 0, 2)) > 0;
  const std::int64_t rate = LittleEndian(*format, 4, 4);
  const std::int64_t frameSize = LittleEndian(*format, 12, 2);
  if (!uncompressed || rate < kLowestRate || rate > kHighestRate || frameSize == 0) return std::nullopt;
  // Dividing by the rate last keeps fractions of a second: 264,600 bytes in frames of 4 are 66,150
  // frames, at 44,100 Hz 1.5 s.
  return Clock::Duration(std::chrono::seconds(std::ssize(*data) / frameSize)) / rate;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string wav) : name_(std::move(name)), wav_(std::move(wav)) {
  const std::optional<Clock::Duration> length = LengthOf(wav_);
  if (!length) throw std::runtime_error(name_ + ": not an uncompressed WAV file");
  length_ = *length;
}

}  // namespace tindlewick
