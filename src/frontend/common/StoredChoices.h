#pragma once

#include <cstdint>

#include "data/VPGameModel.h"

/// The player's last choices, as the screens may use them: a stored value that is out of range reads as its default.
namespace tindlewick::StoredChoices {

inline constexpr int kPokerBackCount = 6;

/// Coins per credit, one of PokerCF::BetCounts.
std::int64_t BetCount();
int BetPerHand();
int HandCount();
/// From 1.
int PokerBackIndex();
int LevelMapPage(int pageCount);
VPGameModel GameModel();

}  // namespace tindlewick::StoredChoices
