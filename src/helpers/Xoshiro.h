#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>

namespace tindlewick {

/// The xoshiro256** generator: small, fast, and a standard UniformRandomBitGenerator. It takes no lock, so each one
/// belongs to one thread; `RandomHelper::Fork` makes a private one.
class Xoshiro {
 public:
  using result_type = std::uint64_t;

  /// Spreads the seed over the state with SplitMix64, so that neighbouring seeds give unrelated sequences.
  explicit constexpr Xoshiro(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
      seed += 0x9e3779b97f4a7c15;
      word = (seed ^ (seed >> 30)) * 0xbf58476d1ce4e5b9;
      word = (word ^ (word >> 27)) * 0x94d049bb133111eb;
      word ^= word >> 31;
    }
  }

  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

  constexpr result_type operator()() {
    auto& [a, b, c, d] = state_;
    const result_type result = std::rotl(b * 5, 7) * 9;
    const result_type shifted = b << 17;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= shifted;
    d = std::rotl(d, 45);
    return result;
  }

  /// Uniform in [0, 1).
  constexpr double NextDouble() { return static_cast<double>((*this)() >> 11) * 0x1p-53; }

  /// Exactly uniform in [0, bound), nearly always for one step and one multiplication; 0 for a bound of 0.
  constexpr std::uint32_t Below(std::uint32_t bound) {
    while (true) {
      const std::uint64_t product = ((*this)() >> 32) * bound;
      const auto fraction = static_cast<std::uint32_t>(product);
      // The 2^32 mod bound lowest fractions are those that would favour some results.
      if (fraction >= bound || fraction >= -bound % bound) return static_cast<std::uint32_t>(product >> 32);
    }
  }

  /// Fisher-Yates, stopped at `middle`: [first, middle) becomes a uniform pick from [first, last), in uniform order.
  template <std::random_access_iterator It>
  constexpr void PartialShuffle(It first, It middle, It last) {
    for (; first != middle && last - first > 1; ++first) {
      std::iter_swap(first, first + Below(static_cast<std::uint32_t>(last - first)));
    }
  }

  /// Every order is equally likely. Unlike std::shuffle, one seed gives one order with every standard library.
  template <std::random_access_iterator It>
  constexpr void Shuffle(It first, It last) {
    PartialShuffle(first, last, last);
  }

 private:
  std::array<std::uint64_t, 4> state_{};
};

}  // namespace tindlewick
