#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tindlewick {

/// Tells a leak from the coming and going of screens, and from what is loaded once. Nodes, timers and the heap are
/// sampled at every deal: one leaks when its least rises with each quarter of the run, to end above its early peak.
class Growth {
 public:
  /// Room for the samples is made now, so that they do not count as growth themselves.
  explicit Growth(std::size_t samples) { samples_.reserve(samples); }

  void Sample();
  /// The figures in one line. Throws that line when something has grown.
  std::string Judge() const;

 private:
  struct Counts {
    std::size_t nodes, timers, heapKiB;
  };

  std::vector<Counts> samples_;
};

}  // namespace tindlewick
