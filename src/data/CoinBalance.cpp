/*
 * Keeps the balance and the two unsettled amounts as texts in the stored settings, with no copy in
 * memory. Every change reads the text, computes and writes it back; only `GrantAndTell` and
 * `SettleWhatWasDecided` also save here.
 */
#include "data/CoinBalance.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "data/PlayerPrefKeys.h"
#include "data/WhenStored.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoredSettings.h"
#include "helpers/MathHelper.h"
#include "helpers/StringHelper.h"

namespace tindlewick::CoinBalance {
namespace {

using PlayerPrefKeys::HeldStake;
using PlayerPrefKeys::OwedCoins;
constexpr std::array<const char*, 2> kUnsettled = {OwedCoins, HeldStake};

void KeepAside(const std::string& text) {
  StoredSettings& stored = Engine::I().Stored();
  std::string key;
  // The empty key lets the first pass run. If "damaged-1" is taken, the next pass tries 2.
  for (int number = 1; key.empty() || stored.HasKey(key); ++number) {
    key = fmt::format("{}.damaged-{}", PlayerPrefKeys::Coins, number);
  }
  stored.SetString(key, text);
  Log::Error(fmt::format("the stored balance is not a number of coins: it is kept under \"{}\"", key));
}

}  // namespace

std::int64_t Get() {
  const std::string text = Engine::I().Stored().GetString(PlayerPrefKeys::Coins);
  if (const auto coins = StringHelper::TryParse<std::int64_t>(text); coins && *coins >= 0) return *coins;
  // A missing text is an ordinary first start and is not logged. Keeping the text comes before
  // `Set`, which overwrites it.
  if (!text.empty()) KeepAside(text);
  Set(kStartingCoins);
  return kStartingCoins;
}

void Set(std::int64_t coins) { Engine::I().Stored().SetString(PlayerPrefKeys::Coins, std::to_string(coins)); }

void Grant(std::int64_t coins) { Set(MathHelper::SaturatingAdd(Get(), coins)); }

void GrantAndTell(std::int64_t coins, Action tell) {
  Grant(coins);
  Engine::I().Stored().Save();
  WhenStored(std::move(tell));
}

void Owe(std::int64_t coins) {
  StoredSettings& stored = Engine::I().Stored();
  // Zero or less removes the key, so that nothing counts as owed.
  coins > 0 ? stored.SetString(OwedCoins, std::to_string(coins)) : stored.DeleteKey(OwedCoins);
}

void HoldStake(std::int64_t coins) { Engine::I().Stored().SetString(HeldStake, std::to_string(coins)); }

void ReleaseStake() { Engine::I().Stored().DeleteKey(HeldStake); }

std::int64_t Unsettled() {
  const StoredSettings& stored = Engine::I().Stored();
  std::int64_t unsettled = 0;
  for (const char* key : kUnsettled) {
    const auto coins = StringHelper::TryParse<std::int64_t>(stored.GetString(key));
    // Absent, unreadable and negative amounts count as nothing.
    if (coins && *coins > 0) unsettled = MathHelper::SaturatingAdd(unsettled, *coins);
  }
  return unsettled;
}

void SettleWhatWasDecided() {
  StoredSettings& stored = Engine::I().Stored();
  if (std::ranges::none_of(kUnsettled, [&](const char* key) { return stored.HasKey(key); })) return;
  if (const std::int64_t coins = Unsettled(); coins > 0) Grant(coins);
  // The keys go in the same save as the grant, so the next start does not pay again. They go even
  // when nothing was granted.
  for (const char* key : kUnsettled) stored.DeleteKey(key);
  stored.Save();
}

}  // namespace tindlewick::CoinBalance
