// The lucky draw of `VPGameMainBase`: while the player has lucky rounds left, a hand that is about to lose gets up to
// two new shuffles of what it draws from.

#include "data/player/PlayerGOD.h"
#include "frontend/table/VPGameMainBase.h"
#include "rulebook/rules/HandDetector.h"

namespace tindlewick {
namespace {

constexpr int kLuckyShuffles = 2;

}  // namespace

void VPGameMainBase::TrikerDeckPoker(const PokerViews& hand) {
  if (!isShuffleDeck || PlayerGOD::r().LucklyTimes <= 0) return;
  Hand candidate;
  int held = 0;
  for (const VPPokerCtrl* view : hand) {
    if (view->IsHold) candidate[held++] = view->PokerCard.value();
  }
  for (int shuffles = 0; shuffles < kLuckyShuffles; ++shuffles) {
    for (int i = held; i < kHandSize; ++i) {
      const std::optional<Card> next = tableDecks.SeekDraw(i - held);
      if (!next) return;
      candidate[i] = *next;
    }
    if (!HandDetector::GetHandCombination(*CurrentPaytable, candidate).IsNone()) return;
    tableDecks.ShuffleDraw();
  }
}

}  // namespace tindlewick
