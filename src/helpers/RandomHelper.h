#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include "helpers/Xoshiro.h"

/// The game's one source of randomness. Any thread may draw from it.
namespace tindlewick::RandomHelper {

namespace detail {

struct LockedGenerator {
  Xoshiro* operator->() const { return &generator; }

  std::unique_lock<std::mutex> lock;
  Xoshiro& generator;
};

/// The shared generator, locked for as long as the result lives.
LockedGenerator Shared();

}  // namespace detail

/// Restarts the sequence, so that a run can be repeated. Without it the clock gives the seed.
void Seed(std::uint64_t seed);

/// A generator of the caller's own, seeded from the shared one, for work that draws too often to take a lock.
Xoshiro Fork();

/// Uniform in [0, 1]: rounding to single precision can reach 1.
float randomValue();

/// Uniform in [min, max); `min` when they are equal. Below zero, results are truncated toward zero.
int Random(int min, int max);
float Random(float min, float max);
double Random(double min, double max);

/// Shuffles the elements from index `s` on; every order is equally likely.
template <class List>
List& Confuse(List& src, int s = 0) {
  if (s < 0) throw std::out_of_range("a shuffle cannot start before the first element");
  if (s < std::ssize(src)) detail::Shared()->Shuffle(std::begin(src) + s, std::end(src));
  return src;
}

/// One random element; the default value for an empty list.
template <class List>
std::ranges::range_value_t<List> Get(const List& src) {
  if (std::empty(src)) return {};
  return std::begin(src)[Random(0, static_cast<int>(std::size(src)))];
}

/// The same, taking the element out of the list when `isDelete`.
template <class List>
std::ranges::range_value_t<List> Get(List& src, std::same_as<bool> auto isDelete) {
  if (!isDelete || src.empty()) return Get(src);
  const auto picked = src.begin() + Random(0, static_cast<int>(src.size()));
  std::ranges::range_value_t<List> item = std::move(*picked);
  src.erase(picked);
  return item;
}

/// `c` distinct elements in random order; all of them, in list order, when the list has no more than `c`.
template <class List>
std::vector<std::ranges::range_value_t<List>> Get(const List& src, int c) {
  if (c <= 0) return {};
  if (c >= std::ssize(src)) return {std::begin(src), std::end(src)};

  std::vector<int> indexes(std::size(src));
  std::iota(indexes.begin(), indexes.end(), 0);
  detail::Shared()->PartialShuffle(indexes.begin(), indexes.begin() + c, indexes.end());

  std::vector<std::ranges::range_value_t<List>> picked;
  picked.reserve(c);
  for (int i = 0; i < c; ++i) picked.push_back(std::begin(src)[indexes[i]]);
  return picked;
}

/// An index whose chance is proportional to its element's weight `gw`; 0 for an empty list.
template <class List, class Weight>
int GetIndexByWeight(const List& p, Weight gw) {
  if (std::empty(p)) return 0;
  float total = 0;
  for (const auto& item : p) total += static_cast<float>(std::invoke(gw, item));

  const float drawn = Random(0.f, total);
  float reached = 0;
  for (int i = 0; i < std::ssize(p); ++i) {
    reached += static_cast<float>(std::invoke(gw, p[i]));
    if (drawn <= reached) return i;
  }
  return 0;
}

/// The element at `GetIndexByWeight`. An empty list throws std::out_of_range.
template <class List, class Weight>
std::ranges::range_value_t<List> GetByWeight(const List& p, Weight gw) {
  if (std::empty(p)) throw std::out_of_range("cannot pick from an empty list");
  return p[GetIndexByWeight(p, std::move(gw))];
}

/// `c` random parts of [min, max] that add up to `sum`; a `max` of -1 sets no limit. Empty when there are none such.
std::vector<int> Alloc(int sum, int c, int max = -1, int min = 1);

/// `c` distinct integers of [min, max) in random order. Empty when there are not that many.
std::vector<int> CreateIndexs(int c, int min, int max);

}  // namespace tindlewick::RandomHelper
