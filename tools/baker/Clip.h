#pragma once

#include <vector>

#include "Element.h"
#include "Instrument.h"
#include "Track.h"

namespace tindlewick {

/// The notes of one `<clip>`.
class Clip {
 public:
  Clip(const Element& source, const Orchestra& orchestra);

  Track Render() const;

 private:
  struct Note {
    Instrument instrument;
    double hertz, start, seconds, volume, pan;
  };

  void ReadLine(const Element& line, const Orchestra& orchestra);

  double beatSeconds_;
  /// Zero for a clip that plays once.
  double loopBeats_;
  double loudness_;
  double reverb_;
  std::vector<Note> notes_;
};

}  // namespace tindlewick
