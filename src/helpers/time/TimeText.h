#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// What the text forms of DateTime and TimeSpan have in common.
namespace tindlewick::TimeText {

constexpr int kFractionDigits = 7;

/// Replaces each run of one character by `field(character, length)`, or copies it where that gives none.
std::string Expand(std::string_view format, const std::function<std::optional<std::string>(char, int)>& field);

/// The magnitude of `value` with at least `width` digits.
std::string Padded(std::int64_t value, int width);

/// The first `digits` digits of the fraction of a second in `ticks`.
std::string Fraction(std::int64_t ticks, int digits);

/// Takes a text apart from the left. A step that fails marks the whole scan as failed, so callers check only once.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  /// Skips `word` when it comes next, in either letter case.
  bool Accept(std::string_view word);
  void Expect(std::string_view word) { Require(Accept(word)); }
  void Require(bool condition) { failed_ |= !condition; }
  int Number(int minDigits, int maxDigits);
  /// The ticks of the digits after a decimal point; digits beyond the seventh are dropped.
  std::int64_t FractionTicks();

  std::size_t DigitsAhead() const;
  bool AtEnd() const { return rest_.empty(); }
  bool Succeeded() const { return !failed_ && AtEnd(); }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

}  // namespace tindlewick::TimeText
