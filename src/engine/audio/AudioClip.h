#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "helpers/Clock.h"

namespace tindlewick {

/// A sound, as the bytes of a WAV file. It is decoded when it is first heard, so a silent run never pays for that.
class AudioClip {
 public:
  /// Throws std::runtime_error, naming the clip, when the bytes are not an uncompressed WAV file.
  AudioClip(std::string name, std::string wav);

  const std::string& Name() const { return name_; }
  Clock::Duration Length() const { return length_; }

 private:
  friend class AudioDevice;

  std::string name_;
  Clock::Duration length_;
  /// Given up for the samples once it is decoded.
  mutable std::string wav_;
  mutable std::shared_ptr<const std::vector<std::int16_t>> samples_;
};

}  // namespace tindlewick
