#include "services/analytics/AnalyticsTokens.h"

namespace tindlewick::AnalyticsTokens {
namespace {

Table& Current() {
  static Table tokens;
  return tokens;
}

}  // namespace

void Set(Table tokens) { Current() = std::move(tokens); }

std::string Get(std::string_view eventName) {
  const auto found = Current().find(eventName);
  return found == Current().end() || found->second.empty() ? std::string(eventName) : found->second;
}

}  // namespace tindlewick::AnalyticsTokens
