/*
 * Turns an instrument's description into the samples of single notes. The constructor reads the
 * envelope and glide times and one partial for each child element, and refuses an instrument
 * without partials. Play makes a buffer for the held time plus the release, has AddPartial add the
 * partials into it, and shapes their sum with one envelope. The partials draw noise from the
 * caller's generator in turn, so their order affects the result.
 */
#include "Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Track.h"

namespace tindlewick {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInaudible = 1e-5;
constexpr double kHighestHertz = 16000;

/// A state-variable filter, which stays stable while its frequency moves.
class BandPass {
 public:
  // The two fields are the filter's memory, so samples must come in order. The tangent has a pole
  // at half the sample rate, hence the cap. The factor `width` brings the gain at the centre to 1.
  double Filter(double input, double hertz, double width) {
    const double g = std::tan(kPi * std::min(hertz, kHighestHertz) / kSampleRate);
    const double band = (band_ + g * (input - low_)) / (1 + g * (g + width));
    low_ += 2 * g * band;
    band_ = 2 * band - band_;
    return band * width;
  }

 private:
  double band_ = 0;
  double low_ = 0;
};

double DecayPerSample(double seconds) { return std::exp(-1 / (seconds * kSampleRate)); }

double SmoothRise(double progress) { return progress >= 1 ? 1 : (1 - std::cos(kPi * progress)) / 2; }

}  // namespace

Instrument::Instrument(const Element& source)
    : attack_(source.Positive("attack", 0.003)),
      release_(source.Positive("release", 0.1)),
      slide_(source.Positive("slide", 1)),
      glide_(source.Positive("glide", 0.03)) {
  source.AllowOnly({"name", "attack", "release", "slide", "glide"});
  for (const Element& child : source.children) {
    if (child.name != "tone" && child.name != "noise") child.Fail("expected <tone> or <noise>");
    child.AllowOnly({"ratio", "level", "decay", "width"});
    partials_.push_back({child.name == "noise", child.Positive("ratio", 1), child.Positive("level", 1),
                         child.Positive("decay", 1), child.Positive("width", 1)});
  }
  if (partials_.empty()) source.Fail("the instrument has no <tone> or <noise>");
}

std::vector<float> Instrument::Play(double hertz, double seconds, std::minstd_rand& random) const {
  std::vector<float> samples(std::lround((seconds + release_) * kSampleRate));
  for (const Partial& partial : partials_) AddPartial(partial, hertz * partial.ratio, samples, random);
  for (size_t i = 0; i < samples.size(); ++i) {
    // The second factor counts down to the end: it stays 1 until `release_` seconds are left,
    // which is when the held time is over.
    samples[i] *= SmoothRise(i / (attack_ * kSampleRate)) * SmoothRise((samples.size() - i) / (release_ * kSampleRate));
  }
  return samples;
}

void Instrument::AddPartial(const Partial& partial, double hertz, std::vector<float>& samples,
                            std::minstd_rand& random) const {
  // This goes by the settled frequency. Noise carries on, because its filter caps the frequency
  // itself.
  if (!partial.isNoise && hertz > kHighestHertz) return;
  const double fading = DecayPerSample(partial.decay);
  const double settling = DecayPerSample(glide_);
  std::uniform_real_distribution<float> noise(-1, 1);
  BandPass band;
  // With `slide_` 2, `bend` starts at 1 and the pitch at twice `hertz`; after `glide_` seconds
  // `bend` is about 0.37.
  double level = partial.level, bend = slide_ - 1, phase = 0;
  for (size_t i = 0; i < samples.size() && level > kInaudible; ++i) {
    const double now = hertz * (1 + bend);
    samples[i] += level * (partial.isNoise ? band.Filter(noise(random), now, partial.width) : std::sin(phase));
    phase += 2 * kPi * now / kSampleRate;
    level *= fading;
    bend *= settling;
  }
}

}  // namespace tindlewick
