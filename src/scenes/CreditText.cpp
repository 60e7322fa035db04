/*
 * Picks the unit by size and cuts off the remainder: 2,550 gives "$25" and 1,000,000 gives "$10k".
 */
#include "scenes/CreditText.h"

namespace tindlewick {

std::string CreditValueText(std::int64_t v) {
  if (v < 100) return std::to_string(v) + "¢";
  if (v < 100'000) return "$" + std::to_string(v / 100);
  if (v < 100'000'000) return "$" + std::to_string(v / 100'000) + "k";
  return "$" + std::to_string(v).substr(0, 1) + "M";
}

}  // namespace tindlewick
