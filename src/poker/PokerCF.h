#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/VPGameModel.h"
#include "engine/draw/Sprite.h"
#include "helpers/CTuple.h"
#include "rulebook/paytables/Paytable.h"

namespace tindlewick {

/// What the game server keeps of a player.
struct PokerSyncData {
  std::int64_t CoinCount = 0;
  int VipLevel = 0;
  bool IsRemoveAd = false;
};
BOOST_DESCRIBE_STRUCT(PokerSyncData, (), (CoinCount, VipLevel, IsRemoveAd))

/// The fixed configuration of the panel-based game, and the small services that its screens share. Main thread only.
namespace PokerCF {

inline constexpr char VPAtlasPath[] = "VideoPoker/Sprite/Atlas/";
inline constexpr char VPLevelMapSpritePath[] = "VideoPoker/Sprite/LevelMap/";

/// The registry's key of each level of the map, level 1 first. "Other" has no machine.
inline constexpr std::array<std::string_view, 40> UsedLevelIds = {
    "PTJacksOrBetter",
    "PTDeucesWild",
    "PTBonusPoker",
    "PTJokerPoker",
    "PTAllAmerican",
    "PTTensOrBetter",
    "PT2WaysRoyal",
    "PTWhiteHotAces",
    "PTAcesAndFaces",
    "PTLooseDeuces",
    "PTAcesAndEights",
    "PTDoubleDoubleBonusPoker",
    "PTBonusDeucesWild",
    "PTTripleDoubleBonusPoker",
    "PTSuperDoubleDoubleBonusPoker",
    "PTDeucesAndJokerPoker",
    "PTDoubleBonusDeucesWild",
    "PTTripleDoubleDrawPoker",
    "PTSuperBonusDeucesWild",
    "PTDoubleDoubleBonusPokerPlus",
    "PTDoubleDoubleDrawPoker",
    "PTDoubleJackpotPoker",
    "PTBonusPokerDeluxe",
    "PTTripleDeucesWild",
    "PTDoubleDoubleAcesAndFaces",
    "PTTripleBonusPokerPlus",
    "PTSuperDoubleBonus",
    "PTJokerPokerAcesOrBetter",
    "PTRoyalAcesBonusPoker",
    "PTBonusDrawPoker",
    "PTDoubleDeucesWild",
    "PTSuperAcesBonusPoker",
    "PTTripleBonusPoker",
    "PTUltraBonusPoker",
    "PTDoubleBonusDrawPoker",
    "PTDoubleBonusPoker",
    "PTDoubleJokerPoker",
    "PTBlackJackBonusPoker",
    "PTDoubleAcesAndFaces",
    "Other",
};

/// The values that a credit may have, in cents.
inline constexpr std::array<int, 16> BetCounts = {1,         5,          25,         100,        500,       2'500,
                                                  10'000,    50'000,     100'000,    500'000,    1'000'000, 2'500'000,
                                                  5'000'000, 10'000'000, 50'000'000, 100'000'000};

/// The seconds from one card's turning to the next, for each card speed.
inline constexpr std::array<float, 3> FlipInttervals = {0.2f, 0.1f, 0.05f};

inline constexpr int MaxHandCount = 10;

/// A key (`A`) and its paytable (`B`).
using RegistryEntry = CTuple<std::string, std::shared_ptr<const Paytable>>;

/// The forty machines under their class names, shared by all tables, and last "Other" with no paytable.
const std::vector<RegistryEntry>& Paytables();
/// The registry's paytable of that key, or null.
std::shared_ptr<const Paytable> FindPaytable(std::string_view key);

/// The player's choice of `FlipInttervals`; the slowest when that is out of range.
float FlipInterval();

/// A picture that does not exist comes back empty. `poker` is a card number.
Sprite LoadPokerBack(int index);
Sprite LoadPokerFace(int poker);
Sprite LoadLevelMapSprite(VPGameModel model, int level);
/// The face of every card that has one, for a screen to have their sheets prepared before a table shows them.
std::vector<Sprite> CardFaces();

/// Cents as the player reads them: "25¢", "$1.5", "$1,234.56". Only a money string has commas.
std::string GetBetString(std::int64_t number, bool isMoneyString);
/// The same in dollars however small the amount: "$0.25".
std::string GetDollarString(std::int64_t number, bool isMoneyString);

/// The game record as the JSON of a `PokerSyncData`.
std::string EncodeSyncData();
/// Puts such a text into the game record. One that cannot be read, or holds a negative balance, throws JsonError
/// and changes nothing.
void DecodeSyncData(std::string_view json);

/// By the name within "VideoPoker/Sound/".
void PlaySound(std::string_view name);
void PlayMusic(std::string_view name, bool istop = false);
void StopMusic(std::string_view name);

}  // namespace PokerCF
}  // namespace tindlewick
