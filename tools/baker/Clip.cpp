/*
 * Turns a clip's XML into timed notes and renders them into one track. The constructor reads the
 * settings first, because ReadLine needs the length of a beat to place its notes in seconds.
 * Render mixes the notes and then applies the effects in a fixed order. Faulty input ends in a
 * SourceError that names the place.
 */
#include "Clip.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <sstream>

namespace tindlewick {
namespace {

constexpr double kEffectLoudness = -18;
constexpr double kLongestSeconds = 300;

/// "A4" is 440 Hz; "C#5" and "Bb3" are a semitone above and below their letters.
double Hertz(const std::string& note, const Element& where) {
  // A letter's position is its distance from C in semitones: E is 4, F is 5, A is 9.
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  constexpr int kSemitonesToA4 = 4 * 12 + 9;
  const bool isAltered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
  // The length is tested first, so an empty note never reaches `back`.
  if ((note.size() != 2 && !isAltered) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' || note.back() > '9') {
    where.Fail(fmt::format("'{}' is not a note", note));
  }
  int semitones = (note.back() - '0') * 12 + static_cast<int>(kOctave.find(note[0]));
  if (isAltered) semitones += note[1] == '#' ? 1 : -1;
  // C#5 is 5 * 12 + 0 + 1 = 61, four above A4's 57, which gives about 554 Hz.
  return 440 * std::exp2((semitones - kSemitonesToA4) / 12.0);
}

}  // namespace

Clip::Clip(const Element& source, const Orchestra& orchestra)
    : beatSeconds_(source.Positive("beat", 1)),
      loopBeats_(source.Positive("loop", 0)),
      loudness_(source.Number("loudness", kEffectLoudness)),
      reverb_(source.Positive("reverb", 0)) {
  source.AllowOnly({"path", "beat", "loop", "loudness", "reverb"});
  for (const Element& line : source.children) ReadLine(line, orchestra);
  if (notes_.empty()) source.Fail("the clip has no notes");
}

void Clip::ReadLine(const Element& line, const Orchestra& orchestra) {
  if (line.name != "play" || line.children.size() != 1) line.Fail("expected <play> with a list of notes");
  line.AllowOnly({"on", "at", "step", "swing", "volume", "pan"});
  const auto instrument = orchestra.find(line.Get("on"));
  if (instrument == orchestra.end()) line.Fail(fmt::format("no instrument is called '{}'", line.Get("on")));

  std::vector<std::string> steps = Words(line.children.front().text);
  // Bar lines are only there for the reader and take up no time.
  std::erase(steps, "|");
  const double at = line.Number("at", 0), step = line.Positive("step", 1), swing = line.Positive("swing", 0);
  // Swing delays the odd steps: with step 0.5 and swing 0.2, step 1 starts at beat 0.6 and step 2
  // at beat 1. Below 1, it cannot push a step past the next.
  const auto timeOf = [&](size_t i) { return (at + (i + i % 2 * swing) * step) * beatSeconds_; };
  if (at < 0 || swing >= 1 || timeOf(steps.size()) > kLongestSeconds) line.Fail("the timing is out of range");

  for (size_t i = 0, end; i < steps.size(); i = end) {
    // Each "_" lengthens what stands before it, so "A4 _ _" lasts three steps; a line that starts
    // with "_" fails as a bad note.
    end = i + 1;
    while (end < steps.size() && steps[end] == "_") ++end;
    if (steps[i] == ".") continue;
    std::istringstream chord(steps[i]);
    // "C4+E4" gives two notes with the same start and length.
    for (std::string note; std::getline(chord, note, '+');) {
      notes_.push_back({instrument->second, Hertz(note, line), timeOf(i), timeOf(end) - timeOf(i),
                        line.Positive("volume", 1), line.Number("pan", 0)});
    }
  }
}

Track Clip::Render() const {
  Track track;
  // The default seed is the same at each call, so every render draws the same sequence.
  std::minstd_rand random;
  for (const Note& note : notes_) {
    track.Mix(note.instrument.Play(note.hertz, note.seconds, random), note.start, note.volume, note.pan);
  }
  // Reverb comes before folding or trimming so that they also deal with its tail; loudness comes
  // last because the other steps change the level.
  track.AddReverb(reverb_);
  track.RemoveRumble();
  if (loopBeats_ > 0) {
    track.FoldIntoLoop(loopBeats_ * beatSeconds_);
  } else {
    track.TrimEnd();
  }
  track.SetLoudness(loudness_);
  return track;
}

}  // namespace tindlewick
