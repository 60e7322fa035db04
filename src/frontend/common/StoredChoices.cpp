/*
 * Checks each stored choice as it is read and puts the default in place of one that cannot be
 * used, without rewriting the store.
 */
#include "frontend/common/StoredChoices.h"

#include <algorithm>

#include "data/player/PlayerGOD.h"
#include "poker/PokerCF.h"

namespace tindlewick::StoredChoices {
namespace {

int FromOneTo(int highest, int PlayerGOD::*choice) {
  const int stored = PlayerGOD::r().*choice;
  // A freshly made PlayerGOD supplies the default. With a highest of 6, a stored 6 is kept, while
  // 0 or 7 gives the default.
  return stored >= 1 && stored <= highest ? stored : PlayerGOD().*choice;
}

}  // namespace

std::int64_t BetCount() {
  const std::int64_t stored = PlayerGOD::r().LastBetCount;
  // Must equal a listed bet; lying between two is not enough.
  return std::ranges::count(PokerCF::BetCounts, stored) ? stored : PlayerGOD().LastBetCount;
}

int BetPerHand() { return FromOneTo(kMaxBet, &PlayerGOD::LastBetPerHand); }
int HandCount() { return FromOneTo(PokerCF::MaxHandCount, &PlayerGOD::LastSelectHandCount); }
int PokerBackIndex() { return FromOneTo(kPokerBackCount, &PlayerGOD::PokerBackIndex); }
int LevelMapPage(int pageCount) { return FromOneTo(pageCount, &PlayerGOD::LevelMapLastPage); }

VPGameModel GameModel() {
  return PlayerGOD::r().LastVPGameModel == VPGameModel::Multi ? VPGameModel::Multi : VPGameModel::Single;
}

}  // namespace tindlewick::StoredChoices
