/*
 * Fixes the texts under which values are kept; the text, not the constant's name, ties a stored
 * value to its reader. A constant can be renamed freely, but a changed text no longer finds what
 * was stored under the old one. The texts differ throughout the list, across the groups too, and a
 * new one has to keep that up.
 */
#pragma once

/// The data keys of the panel-based game.
namespace tindlewick::SampleDataKey {

// In the account data.
inline constexpr char playerDatakey[] = "datakey_1";
inline constexpr char playerGameDatakey[] = "datakey_3";
inline constexpr char playerGameOtherDataKey[] = "datakey_4";

// In the stored settings.
inline constexpr char InstallTrackInfoKey[] = "datakey_5";
inline constexpr char lastLoginInfoKey[] = "datakey_51";
inline constexpr char gustPlayerFaceBookId[] = "datakey_52";
// ProjectDefine has an int of the same name. This one is the key, so code that opens both
// namespaces must qualify the name.
inline constexpr char canPlaySound[] = "datakey_100";
inline constexpr char canPlayMusic[] = "datakey_101";

// In the memory cache. A game id follows the second.
inline constexpr char FBPlayerData[] = "datakey_12002";
// With the game id 7 behind it the key reads "datakey_120047", so another cache key that begins
// with this text could collide with it.
inline constexpr char PlayerDetailCahce[] = "datakey_12004";

// Reserved.
inline constexpr char specilBounsTime[] = "datakey_2";
// Reserved numbers count as taken: 2 is the gap in the run 1, 3, 4, 5 above, and 50, 53 and 54 lie
// around 51 and 52.
inline constexpr char isCopyGustDatatoFaceBooked[] = "datakey_50";
inline constexpr char gustLoginGameId[] = "datakey_53";
inline constexpr char lastLoginIsOffline[] = "datakey_54";
inline constexpr char bounsPoolRewards[] = "datakey_200";
inline constexpr char bounsPoolStartTime[] = "datakey_201";
inline constexpr char bounsPoolGetCount[] = "datakey_202";
inline constexpr char jackpotRewards[] = "datakey_203";
inline constexpr char puzzleDetailData[] = "datakey_204";
inline constexpr char lastBetIndex[] = "datakey_205";
inline constexpr char lastPlaneCount[] = "datakey_206";
inline constexpr char DailyBounsRecord[] = "datakey_207";
inline constexpr char LotteryWinTimes[] = "datakey_208";
inline constexpr char LotteryWinTypes[] = "datakey_209";
// The run jumps from 209 to 213; no constant here holds the numbers between.
inline constexpr char Bingo90RewardRateCtrl[] = "datakey_213";
inline constexpr char KenoIsTouriGuide[] = "datakey_300";
inline constexpr char KenoJackPotCount[] = "datakey_301";
inline constexpr char LastRefuceVersion[] = "datakey_11008";
inline constexpr char localExtraResVession[] = "datakey_11009";
inline constexpr char localResVestion[] = "datakey_11010";
inline constexpr char BingoProbalityDataKey[] = "datakey_11011";
inline constexpr char ChargeEvent[] = "datakey_11110";
inline constexpr char WatchVideoTime[] = "datakey_12000";
inline constexpr char UICoinTextPos[] = "datakey_12001";
inline constexpr char TodayShareTimes[] = "datakey_12003";
inline constexpr char PlayerGameInfoCahce[] = "datakey_12005";

}  // namespace tindlewick::SampleDataKey
