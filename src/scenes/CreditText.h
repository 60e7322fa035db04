#pragma once

#include <cstdint>
#include <string>

namespace tindlewick {

/// The value of one credit, short: "5¢", "$25", "$10k", "$1M".
std::string CreditValueText(std::int64_t coins);

}  // namespace tindlewick
