#include "data/CoinBalance.h"

#include <fmt/core.h>

#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoredSettings.h"
#include "helpers/MathHelper.h"
#include "helpers/StringHelper.h"

namespace tindlewick::CoinBalance {
namespace {

constexpr char kHeldStake[] = "heldStake";

void KeepAside(const std::string& text) {
  StoredSettings& stored = Engine::I().Stored();
  std::string key;
  for (int number = 1; key.empty() || stored.HasKey(key); ++number) {
    key = fmt::format("{}.damaged-{}", PlayerPrefKeys::Coins, number);
  }
  stored.SetString(key, text);
  Log::Warning(fmt::format("the stored balance is not a number of coins: it is kept under \"{}\"", key));
}

}  // namespace

std::int64_t Get() {
  const std::string text = Engine::I().Stored().GetString(PlayerPrefKeys::Coins);
  if (const auto coins = StringHelper::TryParse<std::int64_t>(text); coins && *coins >= 0) return *coins;
  if (!text.empty()) KeepAside(text);
  Set(kStartingCoins);
  return kStartingCoins;
}

void Set(std::int64_t coins) { Engine::I().Stored().SetString(PlayerPrefKeys::Coins, std::to_string(coins)); }

void Grant(std::int64_t coins) { Set(MathHelper::SaturatingAdd(Get(), coins)); }

void HoldStake(std::int64_t coins) { Engine::I().Stored().SetString(kHeldStake, std::to_string(coins)); }

void ReleaseStake() { Engine::I().Stored().DeleteKey(kHeldStake); }

void GiveBackHeldStake() {
  StoredSettings& stored = Engine::I().Stored();
  if (!stored.HasKey(kHeldStake)) return;
  const auto stake = StringHelper::TryParse<std::int64_t>(stored.GetString(kHeldStake));
  if (stake && *stake > 0) Grant(*stake);
  ReleaseStake();
  stored.Save();
}

}  // namespace tindlewick::CoinBalance
