/*
 * Turns text into untyped JSON and back, and supplies the number and type checks that the header's
 * templates call. Text passes the depth check before the parser sees it, and both report failure
 * as JsonError, so callers catch one type. No state is kept between calls.
 */
#include "helpers/JsonHelper.h"

#include <charconv>

namespace tindlewick::JsonHelper::detail {
namespace {

constexpr int kDeepestNesting = 128;

/// Copying and writing a value recurse, so a hostile text could otherwise overflow the stack.
void CheckNesting(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that \" does not end the string and expose its brackets to
      // the count.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestNesting) throw JsonError("the JSON is nested too deeply");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

}  // namespace

Json Parse(std::string_view text) {
  CheckNesting(text);
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

// A stray byte in a player's name must not make the whole record unsavable.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

double Widen(float value) {
  const std::string digits = StringHelper::ToText(value);
  // This plain conversion stands if from_chars cannot read the digits.
  double wide = value;
  std::from_chars(digits.data(), digits.data() + digits.size(), wide);
  return wide;
}

Json AsInteger(const Json& value) {
  if (!value.is_number_float()) return value.is_number() ? value : Json();
  // From 2^53 on, neighbouring integers can share one double. 3.0 becomes 3; 2.5 becomes null,
  // which ReadInteger refuses.
  constexpr double kExactBelow = 0x1p53;
  const double number = value.get<double>();
  const bool exact = std::abs(number) < kExactBelow && std::trunc(number) == number;
  return exact ? Json(static_cast<std::int64_t>(number)) : Json();
}

void Expect(bool fits, std::string_view wanted, const Json& found) {
  if (!fits) throw JsonError("expected " + std::string(wanted) + ", found " + found.type_name());
}

}  // namespace tindlewick::JsonHelper::detail
