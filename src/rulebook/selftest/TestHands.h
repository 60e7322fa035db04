/*
 * Spells out sample hands as text, value before suit, and parses them at compile time. W is a
 * deuce that plays wild, X a joker, and 2 a plain Two. Side cards and card order matter: they
 * decide which of several similar rows a sample fits, so change them with care.
 */
#pragma once

#include <map>
#include <string_view>

#include "rulebook/cards/Card.h"
#include "rulebook/cards/HandNotation.h"

/// A sample of each combination, for the self-test. Some hold one card twice; the rules do not mind.
namespace tindlewick::TestHands {

// Three Sevens and two wild cards: 3 + 2 = 5.
inline constexpr Hand C5OfAKind = ParseHand("7C 7D WH WS 7C");
inline constexpr Hand CRoyalFlushWithJoker = ParseHand("XD TD JD QD KD");
// Lies out of order, which a straight flush allows: sorted, the values are 1 to 5.
inline constexpr Hand CStraightFlush = ParseHand("3S 5S 4S 6S 7S");
inline constexpr Hand C4OfAKind = ParseHand("5C 5D 5H 5S 3C");
inline constexpr Hand CFullHouse = ParseHand("3C 3D 3H JS JC");
inline constexpr Hand CFlush = ParseHand("3C JC 3C 7C 5C");
inline constexpr Hand CStraight = ParseHand("3C 4D 5H 6S 7C");
inline constexpr Hand C3OfAKind = ParseHand("3C JD 3H 3S 5C");
inline constexpr Hand CTwoPair = ParseHand("JC JD 3H 3S 5C");
inline constexpr Hand CKingsOrBetter = ParseHand("3C KD 7H KS 5C");
// The Seven is neither Two to Four nor Jack to King, so this stays apart from the two samples
// below, whose fifth card is a Four and a King.
inline constexpr Hand C4Aces = ParseHand("7C AD AH AS AC");
inline constexpr Hand C4AcesWithAny234 = ParseHand("AC 4D AH AS AC");
inline constexpr Hand C4AcesWithKQJ = ParseHand("KC AD AH AS AC");
inline constexpr Hand C4Deuces = ParseHand("WC 6D WH WS WC");
inline constexpr Hand C4DeucesWithAce = ParseHand("WC WD AH WS WC");
inline constexpr Hand C4JsQsKs = ParseHand("QC QD QH 3S QC");
inline constexpr Hand C4KQJ = ParseHand("JC JD JH JS 5C");
inline constexpr Hand C4KQJWithAceKQJ = ParseHand("JC JD JH JS KC");
inline constexpr Hand C5Aces = ParseHand("AC AD AH AS WC");
inline constexpr Hand C5OfAKindWith1Deuce = ParseHand("JC JD JH WS JC");
// The Jack keeps this apart from the next sample, where a Three goes with the four Twos.
inline constexpr Hand C42s3s4s = ParseHand("4C 4D 4H JS 4C");
inline constexpr Hand C42s3s4sWithAce234 = ParseHand("2C 2D 2H 3S 2C");
inline constexpr Hand C42sThru10s = ParseHand("3C 3D 3H 3S 5C");
inline constexpr Hand C45sThruKings = ParseHand("2C 5D 5H 5S 5C");
inline constexpr Hand C53s4s5s = ParseHand("3C 3D WH 3S 3C");
inline constexpr Hand C56sThruKings = ParseHand("WC QD QH QS QC");
inline constexpr Hand CFive6K = ParseHand("6C 6D WH 6S WC");
inline constexpr Hand CFive345 = ParseHand("4C 4D 4H 4S WC");
inline constexpr Hand CFiveAces = ParseHand("AC AD WH AS AC");
inline constexpr Hand CFourDeuces = ParseHand("WC 7D WH WS WC");
inline constexpr Hand CFourDeucesWithAce = ParseHand("WC WD WH AS WC");
inline constexpr Hand CHiRoyalFlush = ParseHand("QD JD KD AD TD");
inline constexpr Hand CJacksOrBetter = ParseHand("3C JD 7H JS 5C");
inline constexpr Hand CLoRoyalFlush = ParseHand("2H 4H 3H 6H 5H");
// All five cards of the royal flush, but not Ten to Ace from the left, so it is not a sequential
// one.
inline constexpr Hand CNaturalRoyalFlush = ParseHand("JS KS QS AS TS");
inline constexpr Hand CRoyalFlush = ParseHand("JC QC AC KC TC");
inline constexpr Hand CRoyalFlushWithDeuce = ParseHand("WD JD KD TD WD");
// The order is the point here: `IsSequentialRoyalFlush` compares the hand as given with the sorted
// one, so swapping two cards would fail it.
inline constexpr Hand CSequentialRoyalFlush = ParseHand("TS JS QS KS AS");
inline constexpr Hand CTensOrBetter = ParseHand("3C JD TH TS 5C");
inline constexpr Hand CWildRoyalFlush = ParseHand("AD JD WH TD WC");
// The lone King shares a suit with itself and is above Ten, which is enough for `IsRoyalFlush`.
inline constexpr Hand CWildRoyalWith2s = ParseHand("WC WD WH WS KC");
inline constexpr Hand CWildRoyal{};

inline constexpr Hand CJoker5OfAKind = ParseHand("7C 7D XH 7S 7C");
// The joker stands in for the Six: values 1, 2, 3 and 5 spread over 4.
inline constexpr Hand CJokerStraightFlush = ParseHand("3S 5S 4S XH 7S");
inline constexpr Hand CJoker4OfAKind = ParseHand("5C 5D XH 5S 3C");
// Two natural pairs, the one shape that `IsFullHouse` accepts with a single wild card.
inline constexpr Hand CJokerFullHouse = ParseHand("3C XD 3H JS JC");
// The joker's own suit letter does not spoil the flush, since only natural cards are compared.
inline constexpr Hand CJokerFlush = ParseHand("3C JC 3C XH 5C");
inline constexpr Hand CJokerStraight = ParseHand("3C 4D 5H XS 7C");
inline constexpr Hand CJoker3OfAKind = ParseHand("KC JD XH KS 5C");
// Holds no joker, because a joker beside a pair makes three of a kind instead.
inline constexpr Hand CJokerTwoPair = ParseHand("JC JD 3H 3S 5C");
// One King and the joker make the pair: 1 + 1 = 2.
inline constexpr Hand CJokerKingsOrBetter = ParseHand("3C KD 7H XS 5C");

/// The samples by the class name of their combination. The joker samples are not among them.
const std::map<std::string_view, Hand>& ByCombination();

}  // namespace tindlewick::TestHands
