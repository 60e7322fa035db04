#pragma once

#include <deque>
#include <optional>
#include <span>

#include "poker/cards/Card.h"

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
  /// Only the unseen cards on top, so that a hand draws none of the round's discards while unseen cards remain; the
  /// later hands of a big round, which take more cards than lie above, reach the discards beneath.
  void ShuffleUnseen();
  /// Brings these cards to the top, in this order. The place of one that is not in the deck stays as it is.
  void ShuffleDeckToTarget(std::span<const Card> cards);

  /// Takes the top card; none from an empty deck.
  std::optional<Card> GetDeckTop();
  std::optional<Card> SeekDeck(int index) const;
  void PutUnderDeck(std::optional<Card> card);
  void PutUnderDeck(std::span<const Card> cards) { cards_.insert(cards_.end(), cards.begin(), cards.end()); }

  std::vector<Card> Cards() const { return {cards_.begin(), cards_.end()}; }

 private:
  std::deque<Card> cards_;
  /// The cards on top that have not been taken since the last shuffle of the whole deck.
  std::size_t unseen_ = 0;
};

}  // namespace tindlewick
