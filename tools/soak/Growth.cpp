/*
 * Records node, timer and heap counts at each call of Sample, and Judge compares them over four
 * equal stretches of the run. Judge throws only after all three have been worked out, so its
 * message holds every figure.
 */
#include "Growth.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <span>

#include "engine/animation/Tween.h"
#include "engine/scene/World.h"
#include "framework/SchudleManger.h"

namespace tindlewick {
namespace {

/// Templates, glyphs and clips are loaded when first needed, which may be late.
constexpr std::size_t kHeapSlackKiB = 512;

}  // namespace

void Growth::Sample() {
  // Adds the blocks in use in the arenas to those mapped on their own, since a large allocation
  // shows only in the latter.
  const struct mallinfo2 heap = mallinfo2();
  samples_.push_back({.nodes = World::I().Stage()->Subtree().size(),
                      .timers = SchudleManger::I().Count() + Tweens::Count() + World::I().Routines().Count(),
                      .heapKiB = (heap.uordblks + heap.hblkhd) / 1024});
}

std::string Growth::Judge() const {
  // Division drops up to three of the last samples, and fewer than four samples give no verdict.
  const std::size_t length = samples_.size() / 4;
  if (length == 0) return "too short to judge";

  std::string figures = "the least in each quarter:";
  bool hasGrown = false;
  const auto judge = [&](const char* name, std::size_t Counts::*count) {
    std::array<std::size_t, 4> floors;
    for (std::size_t quarter = 0; quarter < floors.size(); ++quarter) {
      floors[quarter] = std::ranges::min(std::span(samples_).subspan(quarter * length, length), {}, count).*count;
    }
    const std::size_t earlyPeak = std::ranges::max(std::span(samples_).first(2 * length), {}, count).*count;
    const std::size_t slack = count == &Counts::heapKiB ? kHeapSlackKiB : 0;
    const auto staysLevel = [slack](std::size_t floor, std::size_t next) { return next <= floor + slack; };
    // No level neighbours means that every step rose by more than the slack. With no slack and an
    // early peak of 12, floors of 10 11 12 13 have grown, while 10 11 11 13 have not.
    hasGrown |= floors.back() > earlyPeak && std::ranges::adjacent_find(floors, staysLevel) == floors.end();
    figures += fmt::format(" {} {};", name, fmt::join(floors, " "));
  };
  judge("nodes", &Counts::nodes);
  judge("timers", &Counts::timers);
  judge("heap KiB", &Counts::heapKiB);
  figures.pop_back();
  if (hasGrown) throw std::runtime_error("something grows; " + figures);
  return figures;
}

}  // namespace tindlewick
