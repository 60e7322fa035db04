/*
 * Holds compile-time numbers only, so a change to one takes effect in the code that is rebuilt
 * with it.
 */
#pragma once

#include <array>

#include "helpers/TimeSpan.h"

/// Rewards, in coins, and the game's timings.
namespace tindlewick::GameConfig {

inline constexpr int RateGameReward = 3000;
inline constexpr int InviteReward = 1000;
inline constexpr int InstallReward = 2000;
inline constexpr int VideoAdReward = 50;
inline constexpr int VipPointForAd = 1;
inline constexpr int VipBounsPerDay = 3000;
inline constexpr int DailyBounds = 1000;
inline constexpr int FreeBoundsRewards = 500;
inline constexpr TimeSpan FreeBounsTime = std::chrono::hours(4);

inline constexpr int MaxLayer = 51;
inline constexpr int canBuyCardTimes = 4;
// A multiple of pageLevelCount: 276 / 12 = 23, with no remainder.
inline constexpr int maxLevel = 276;
inline constexpr int pageLevelCount = 12;
/// The built-in head pictures, numbered from 1.
inline constexpr int localHeadpicCount = 12;
inline constexpr bool isEditMode = false;
inline constexpr bool IsExportExcel = true;

// For bingo and keno.

inline constexpr int CallNumberCount = 30;
inline constexpr int RounderTime = 80;
inline constexpr TimeSpan BounsPoolTime = std::chrono::hours(24);
// Ascending, in steps of times five and times two by turns, up to 10'000'000; the last step is
// times ten. The elements are int, so the last one overflows when multiplied by 22 or more.
inline constexpr std::array KenoBetNumbers = {1,         5,         10,         50,         100,     500,
                                              1'000,     5'000,     10'000,     50'000,     100'000, 500'000,
                                              1'000'000, 5'000'000, 10'000'000, 100'000'000};
inline constexpr int KenoMaxBetLevel = 10;
inline constexpr int KenoBounsFreeTimes = 12;
inline constexpr std::array CallNumberIntervals = {7, 6, 5, 4, 3};
// Each entry needs its f: the element type is deduced from the list, and a float beside a double
// does not compile.
inline constexpr std::array BounsPoolShowRate = {1.0f, 0.3f, 0.1f, 0.02f, 0.0f};

}  // namespace tindlewick::GameConfig
