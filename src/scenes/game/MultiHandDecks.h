#pragma once

#include <span>
#include <vector>

#include "rulebook/cards/Card.h"
#include "rulebook/trainers/HoldPattern.h"

namespace tindlewick {

/// The decks of the scene multi-hand table, one for each hand, and which card each hand draws. The main hand is dealt
/// from the first deck, and every other deck gives up the dealt cards; at the draw each hand completes itself from its
/// own deck. So no hand draws a card that the main hand was dealt, while two hands may draw the same card. Between
/// rounds every deck is whole.
class MultiHandDecks {
 public:
  MultiHandDecks() = default;
  /// `count` decks of these cards.
  MultiHandDecks(std::span<const Card> cards, int count);

  /// Shuffles the decks of the first `hands` hands and deals the main hand from the first; every hand starts as it.
  std::vector<Hand> Deal(int hands);
  /// Every place that is not held throws its card away and takes the top card of its hand's own deck.
  void Draw(std::span<Hand> hands, const HoldPattern& held);
  /// Each hand's cards and those it threw away go back under its own deck.
  void GiveBack(std::span<const Hand> hands);

  /// Moves the card to the top of deck `deck`, or of each of the first `hands` decks for -1.
  void PutOnTop(const Card& card, int deck, int hands);

  const std::vector<std::vector<Card>>& All() const { return decks_; }

 private:
  std::vector<std::vector<Card>> decks_;
  /// What each hand has thrown away in this round.
  std::vector<std::vector<Card>> wastePiles_;
};

}  // namespace tindlewick
