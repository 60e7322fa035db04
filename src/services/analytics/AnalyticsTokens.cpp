/*
 * Keeps the event tokens in one function-local table, which is built on first use, so static
 * initialisation order does not matter. Set replaces it and Get reads it.
 */
#include "services/analytics/AnalyticsTokens.h"

#include "rulebook/paytables/Paytables.h"

namespace tindlewick::AnalyticsTokens {
namespace {

Table& Current() {
  static Table tokens;
  return tokens;
}

}  // namespace

void Set(Table tokens) {
  Current() = std::move(tokens);
  Paytables::SetDealTokens(&Get);
}

std::string Get(std::string_view eventName) {
  const auto found = Current().find(eventName);
  return found == Current().end() || found->second.empty() ? std::string(eventName) : found->second;
}

}  // namespace tindlewick::AnalyticsTokens
