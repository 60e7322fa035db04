/*
 * Converts cards between suit and value, the number that names pictures, and text. Both directions
 * of the number search or index the same two tables, so `NumberToCard` undoes `ToNumber` as long
 * as no digit occurs twice in a table.
 */
#include "rulebook/cards/Card.h"

#include <algorithm>
#include <map>

#include "helpers/Describe.h"

namespace tindlewick {
namespace {

/// The value digit of each `Card::Value`, from Two to Nothing.
constexpr std::array kValueDigits{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 15, 16, 0};

/// The suits with the digits 1 to 4.
constexpr std::array kSuitsByDigit{Card::Suit::Spade, Card::Suit::Heart, Card::Suit::Diamond, Card::Suit::Club};

int SuitDigit(Card::Suit suit) {
  const auto found = std::ranges::find(kSuitsByDigit, suit);
  return found == kSuitsByDigit.end() ? 0 : static_cast<int>(found - kSuitsByDigit.begin()) + 1;
}

int ValueDigit(Card::Value value) {
  const auto position = static_cast<std::size_t>(value);
  return position < kValueDigits.size() ? kValueDigits[position] : 0;
}

Card::Suit SuitOfDigit(int digit) {
  return digit >= 1 && digit <= std::ssize(kSuitsByDigit) ? kSuitsByDigit[digit - 1] : Card::Suit::Spade;
}

// A digit's position in the table is its value: 1 is found at position 12, the Ace, while 14 is
// not in the table and gives Nothing.
Card::Value ValueOfDigit(int digit) {
  const auto found = std::ranges::find(kValueDigits, digit);
  return found == kValueDigits.end() ? Card::Value::Nothing : static_cast<Card::Value>(found - kValueDigits.begin());
}

template <class Enum>
std::vector<Enum> MembersOf() {
  std::vector<Enum> members;
  ForEachEnumerator<Enum>([&](std::string_view, Enum member) { members.push_back(member); });
  return members;
}

}  // namespace

// For 104 the remainder 4 gives Club, and 104 / 10 = 10 stands at position 8, which is Ten.
Card Card::NumberToCard(int number) { return {SuitOfDigit(number % 10), ValueOfDigit(number / 10)}; }

const Card& Card::GetCardFromPool(int number) {
  static std::map<int, Card> numberToCardPool;
  // A map never moves its entries, so a reference handed out earlier stays valid while new numbers
  // are added.
  return numberToCardPool.try_emplace(number, NumberToCard(number)).first->second;
}

int Card::ToNumber() const { return ValueDigit(value) * 10 + SuitDigit(suit); }

std::string Card::ToString() const { return EnumName(value) + "/" + EnumName(suit); }

std::vector<Card::Value> GetCardValues() { return MembersOf<Card::Value>(); }

std::vector<Card::Suit> GetCardSuites() { return MembersOf<Card::Suit>(); }

std::vector<int> CardToNumbers(std::span<const Card> cards) {
  std::vector<int> indexes(cards.size());
  std::ranges::transform(cards, indexes.begin(), &Card::ToIndex);
  return indexes;
}

}  // namespace tindlewick
