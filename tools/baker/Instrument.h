#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "Element.h"

namespace tindlewick {

/// A voice of the synthesiser: sine tones and bands of noise, each dying away at its own pace.
class Instrument {
 public:
  explicit Instrument(const Element& source);

  /// One note, held for `seconds` and then released. It starts and ends in silence.
  std::vector<float> Play(double hertz, double seconds, std::minstd_rand& random) const;

 private:
  struct Partial {
    bool isNoise;
    /// Of the note's frequency.
    double ratio;
    double level;
    /// Seconds in which the level falls to 1/e.
    double decay;
    /// A noise band's width, as a share of its frequency.
    double width;
  };

  void AddPartial(const Partial& partial, double hertz, std::vector<float>& samples, std::minstd_rand& random) const;

  double attack_;
  double release_;
  /// A note starts at `slide_` times its frequency and settles with the time constant `glide_`.
  double slide_;
  double glide_;
  std::vector<Partial> partials_;
};

using Orchestra = std::map<std::string, Instrument>;

}  // namespace tindlewick
