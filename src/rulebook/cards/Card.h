#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <span>
#include <string>
#include <vector>

namespace tindlewick {

inline constexpr int kHandSize = 5;
inline constexpr int kValuesPerSuit = 13;
inline constexpr int kNaturalCards = 52;

/// The card index of every wild card. It lies above the natural ones, so sorting puts the wild cards last.
inline constexpr int kWildIndex = 999;

/// One playing card. It has two integer forms: the rules work on its index, pictures are named by its number.
struct Card {
  /// A suit's value is the card index of its Two.
  enum class Suit { Spade = 0, Heart = 13, Diamond = 26, Club = 39 };
  BOOST_DESCRIBE_NESTED_ENUM(Suit, Spade, Heart, Diamond, Club)

  /// `WildTwo` is a Two that plays as a wild card; `Nothing` is the absence of a card.
  enum class Value {
    Two,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Ten,
    Jack,
    Queen,
    King,
    Ace,
    Joker,
    WildTwo,
    Nothing
  };
  BOOST_DESCRIBE_NESTED_ENUM(Value, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace, Joker,
                             WildTwo, Nothing)

  /// The inverse of `ToNumber`. An unknown suit digit reads as Spade, an unknown value digit as Nothing.
  static Card NumberToCard(int number);

  /// The same card, as one object that every caller shares. Main thread only.
  static const Card& GetCardFromPool(int number);

  constexpr bool IsWild() const { return value == Value::Joker || value == Value::WildTwo; }

  /// Suit plus value, 0 to 51, or `kWildIndex`.
  constexpr int ToIndex() const { return IsWild() ? kWildIndex : static_cast<int>(suit) + static_cast<int>(value); }

  /// Value digit * 10 + suit digit: the Ace of Spades is 11, the Ten of Clubs 104, the joker 154.
  int ToNumber() const;

  /// As in "Ace/Spade".
  std::string ToString() const;

  bool operator==(const Card&) const = default;

  Suit suit = Suit::Spade;
  Value value = Value::Nothing;
};

/// Five cards in the order of their places on the table, from the left.
using Hand = std::array<Card, kHandSize>;

/// A hand as card indexes.
using HandIndexes = std::array<int, kHandSize>;

/// Every member of the enumeration, in the order of declaration.
std::vector<Card::Value> GetCardValues();
std::vector<Card::Suit> GetCardSuites();

/// The cards' indexes, in the same order.
std::vector<int> CardToNumbers(std::span<const Card> cards);

}  // namespace tindlewick
