#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Element.h"

namespace tindlewick {

/// The finite number that the whole of `text` spells, if any.
std::optional<double> ParseNumber(std::string_view text);

/// Replaces each `{name}` by that parameter, and each `{formula}` by its value. A formula has numbers, parameters,
/// + - * / %, brackets, and sin() and cos() of degrees. Faults are reported at `where`.
std::string Substitute(std::string_view text, const Attributes& parameters, const Element& where);

}  // namespace tindlewick
