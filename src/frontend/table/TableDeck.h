#pragma once

#include <deque>
#include <optional>
#include <span>

#include "rulebook/cards/Card.h"
#include "rulebook/trainers/HoldPattern.h"

namespace tindlewick {

/// The table's one deck, from which every hand of a round is drawn. Position 0 is the top.
///
/// Cards put under the deck in a round (the discards, the cards of the last round) have been seen; those above them
/// have not, until they are taken.
class TableDeck {
 public:
  TableDeck() = default;
  explicit TableDeck(std::span<const Card> cards) : cards_(cards.begin(), cards.end()), unseen_(cards_.size()) {}

  /// The whole deck; every card is unseen again.
  void ShuffleDeck();
  /// Brings these cards to the top, in this order. The place of one that is not in the deck stays as it is.
  void ShuffleDeckToTarget(std::span<const Card> cards);

  /// Takes the top card; none from an empty deck.
  std::optional<Card> GetDeckTop();
  std::optional<Card> SeekDeck(int index) const;
  void PutUnderDeck(std::optional<Card> card);
  void PutUnderDeck(std::span<const Card> cards) { cards_.insert(cards_.end(), cards.begin(), cards.end()); }

  std::vector<Card> Cards() const { return {cards_.begin(), cards_.end()}; }

  /// The double-up's card: the first card off the top that is not wild. Each card taken goes under the deck again at
  /// once, so the deck stays whole. None when every card is wild.
  std::optional<Card> DealNatural();

  // The draw of a round. The main hand's discards go under the deck first, and its held cards, which every hand
  // keeps, stay out of it until the round ends. The hands then draw one after another from the unseen cards, so that
  // none gets back a card that it has thrown away. Ten hands that hold nothing need more of them than there are; the
  // last hand then completes itself from a shuffle of what the earlier hands drew, as if it had a deck of its own.

  /// The main hand as dealt, and which of its cards are held.
  void StartDraw(const Hand& dealt, const HoldPattern& held);
  /// The next hand draws a card for each place that is not held.
  void StartHand();
  /// The card that the hand draws `index` places ahead, without taking it.
  std::optional<Card> SeekDraw(int index) const;
  /// Takes the hand's next card.
  std::optional<Card> Draw();
  /// Shuffles again what is left for the hand to draw: the unseen cards, and the earlier hands' cards if it reaches
  /// them.
  void ShuffleDraw();
  /// Puts the held cards, from the left, and then the cards that the round's hands drew, in the order drawn, under the
  /// deck.
  void EndDraw();

 private:
  std::deque<Card> cards_;
  /// The cards on top that have not been taken since the last shuffle of the whole deck.
  std::size_t unseen_ = 0;
  /// The round's held cards, and what its hands have taken from the deck, until it ends.
  std::vector<Card> held_;
  std::vector<Card> drawn_;
  /// The earlier hands' cards, shuffled, for a hand that the unseen cards do not complete. They stay where they are:
  /// the hand shows a copy.
  std::deque<Card> reserve_;
};

}  // namespace tindlewick
