#pragma once

#include <atomic>
#include <string_view>
#include <thread>

#include "engine/audio/Mixer.h"

namespace tindlewick {

/// The machine's sound output, fed by a mixer. It opens on a thread of its own, since a sound server may take its time.
class Speakers {
 public:
  explicit Speakers(Mixer& mixer);
  ~Speakers();

  /// False while it is being opened, and for good when there is no sound device.
  bool IsOpen() const { return open_; }

  /// Converts a WAV file to the mixer's format, once the speakers are open. Throws std::runtime_error on bad data.
  Mixer::Samples Decode(std::string_view wav) const;

 private:
  void Open(Mixer& mixer);

  std::atomic<bool> open_ = false;
  std::thread opener_;
};

}  // namespace tindlewick
