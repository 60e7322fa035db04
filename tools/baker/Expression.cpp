/*
 * Replaces the `{...}` parts of a text with parameters or computed numbers. Substitute first looks
 * for a parameter of exactly that name and otherwise hands the inside to Formula, which computes
 * while it reads: Sum calls Product, Product calls Factor, and Factor returns to Sum for brackets.
 * They all consume `rest_` from the front, so a Formula is good for one evaluation.
 */
#include "Expression.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <numbers>

namespace tindlewick {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// It keeps views and references only, so the text, parameters and element must outlive it.
class Formula {
 public:
  Formula(std::string_view text, const Attributes& parameters, const Element& where)
      : text_(text), rest_(text), parameters_(parameters), where_(where) {}

  double Evaluate() {
    const double value = Sum();
    // Leftover text, as in "2 3", fails, and so does a division by zero, whose result is not
    // finite.
    if (!rest_.empty() || !std::isfinite(value)) Fail();
    return value;
  }

 private:
  [[noreturn]] void Fail() const { where_.Fail(fmt::format("cannot work out {{{}}}", text_)); }

  bool Take(std::string_view token) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    // Leading spaces are gone even when the token does not match, so Factor finds its word at the
    // very front.
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  double Sum() {
    double value = Product();
    while (true) {
      if (Take("+")) {
        value += Product();
      } else if (Take("-")) {
        // Working from left to right makes "7-2-1" come to 4.
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    double value = Factor();
    while (true) {
      if (Take("*")) {
        value *= Factor();
      } else if (Take("/")) {
        value /= Factor();
      } else if (Take("%")) {
        // The result takes the sign of the left side: -1 % 4 is -1.
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  double Factor() {
    if (Take("-")) return -Factor();
    if (Take("(")) return Bracketed();
    // The bracket belongs to the token, so a parameter may still be called "sin" or "single".
    if (Take("sin(")) return std::sin(Bracketed() * kRadiansPerDegree);
    if (Take("cos(")) return std::cos(Bracketed() * kRadiansPerDegree);
    // A name containing a hyphen is split here; it works only alone in its braces, where
    // Substitute finds it first.
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" +-*/%()"));
    rest_.remove_prefix(word.size());
    if (word.empty()) Fail();
    if (const std::optional<double> number = ParseNumber(word)) return *number;
    const auto parameter = parameters_.find(word);
    if (parameter == parameters_.end()) where_.Fail(fmt::format("no parameter is called '{}'", word));
    // The value must be a plain number, as formulas inside parameters are not worked out.
    const std::optional<double> number = ParseNumber(parameter->second);
    if (!number) Fail();
    return *number;
  }

  double Bracketed() {
    const double value = Sum();
    if (!Take(")")) Fail();
    return value;
  }

  std::string_view text_;
  std::string_view rest_;
  const Attributes& parameters_;
  const Element& where_;
};

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, number);
  // `from_chars` stops quietly at the first odd character and accepts "inf" and "nan", hence the
  // other two tests.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string Substitute(std::string_view text, const Attributes& parameters, const Element& where) {
  std::string result;
  for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) where.Fail("a '{' is never closed");
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const auto parameter = parameters.find(inside);
    result += text.substr(0, open);
    // A parameter's text goes in unchanged, while a formula is rounded to six significant digits:
    // {1/3} becomes 0.333333.
    result += parameter != parameters.end() ? parameter->second
                                            : fmt::format("{:.6g}", Formula(inside, parameters, where).Evaluate());
    // Moving past the brace means that inserted text is not searched for braces again.
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace tindlewick
