#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The three offers of coin packs. Each runs for a while from the stored time at which it began; at most two run at
/// once.
namespace tindlewick::PackHandler {

inline constexpr int durationStarterPack = 172'800;
inline constexpr int durationExperPack = 86'400;
inline constexpr int durationHighrollerPack = 43'200;

/// What an offer shows and grants.
struct Pack {
  std::string_view key, headline, baseCoinsText, coinsText, bonusText;
  std::int64_t coins;
  int duration;
};
inline constexpr Pack kPacks[] = {
    {"starterPackStartDate", "STARTER PACK", "5,000 COINS", "10,000 COINS", "+ 100% BONUS", 10'000,
     durationStarterPack},
    {"expertPackStartDate", "EXPERT PACK", "35,000 COINS", "115,000 COINS", "+ 225% BONUS", 115'000, durationExperPack},
    {"highrollerPackStartDate", "HIGH ROLLER PACK", "350,000 COINS", "3,500,000 COINS", "+ 900% BONUS", 3'500'000,
     durationHighrollerPack},
};

/// The pack of that key; any other key is taken as the starter pack.
const Pack& Find(std::string_view key);

/// 0 when the offer does not run, or its start cannot be read.
int GetRemainingSeconds(std::string_view key);
bool IsStarterPackActive();
bool IsExpertPackActive();
bool IsHighrollerPackActive();
int GetActivePackQuantity();

/// Starts, or starts again, an offer while at most one other runs.
void ActivateStarterPack();
void ActivateExpertPack();
void ActivateHighrollerPack();
void FixTimeIssue(std::string_view key);

}  // namespace tindlewick::PackHandler
