/*
 * Defines each winning hand as a compile-time constant that joins an identity, a printed name and
 * a test on a prepared hand. A paytable row holds a copy of such a constant and calls its rule
 * through a plain function pointer. The rules overlap freely, and the order of a machine's rows
 * decides which of several matching hands is paid. Some constants call the rule of an earlier one,
 * so a change to that rule reaches them too.
 */
#pragma once

#include "engine/platform/Log.h"
#include "rulebook/rules/CardCombination.h"
#include "rulebook/rules/PreparedHand.h"

/// The rule book. A rule need not exclude better hands: a paytable lists those above it. `Has` counts natural cards
/// only; `Makes` lets the wild cards help.
namespace tindlewick::Combinations {

using enum Card::Value;

// Answers false, so a row with this rule can never win, and logs a warning each time it is tested.
inline bool WarnOfNoRule() {
  Log::Warning("Not jet implemented");
  return false;
}

// `#className` turns the identifier into the identity string, so renaming a constant also changes
// what `operator==` compares. The lambda captures nothing, which is what lets it become the
// function pointer `rule`. The test may use `hand`, but a comma outside parentheses would split it
// into further macro arguments.
#define COMBINATION(className, name, test)                                                      \
  inline constexpr CardCombination className {                                                  \
    #className, HandNames::name, []([[maybe_unused]] const PreparedHand& hand) { return test; } \
  }

// Accepts every hand, so as a paytable row it would hide all rows below it.
COMBINATION(CCNone, NONE, true);

// Pairs to full house.
COMBINATION(CCTensOrBetter, TENS_OR_BETTER, hand.Makes(2, Ten, Ace));
COMBINATION(CCJacksOrBetter, JACKS_OR_BETTER, hand.Makes(2, Jack, Ace));
COMBINATION(CCKingsOrBetter, KINGS_OR_BETTER, hand.Makes(2, King, Ace));
COMBINATION(CCPairOfAces, PAIR_OF_ACES, hand.Makes(2, Ace));
COMBINATION(CCTwoPair, TWO_PAIR, hand.IsTwoPair());
// The limit keeps a hand with three or more wild cards out of this row, whatever its other cards
// are.
COMBINATION(CC3OfAKind, THREE_OF_A_KIND, hand.MakesOfAKind(3) && hand.wildCards() < 3);
COMBINATION(CCStraight, STRAIGHT, hand.IsStraight());
COMBINATION(CCFlush, FLUSH, hand.IsFlush());
COMBINATION(CCFullHouse, FULL_HOUSE, hand.IsFullHouse());

// Four of a kind, by its value.
COMBINATION(CC4OfAKind, FOUR_OF_A_KIND, hand.MakesOfAKind(4) && hand.wildCards() < 4);
// Natural Aces only: three Aces and a wild card do not count here, while three Sevens and a wild
// card do count for `CC4Sevens`.
COMBINATION(CC4Aces, FOUR_ACES, hand.Has(4, Ace));
COMBINATION(CC4Sevens, FOUR_SEVENS, hand.Makes(4, Seven));
COMBINATION(CC4AcesOr8s, FOUR_ACES_OR_8s, hand.Makes(4, Ace) || hand.Makes(4, Eight));
COMBINATION(CC4AcesOrJacks, FOUR_ACES_OR_JACKS, hand.Makes(4, Ace) || hand.Makes(4, Jack));
COMBINATION(CC42s3s4s, FOUR_2s_3s_4s, hand.Has(4, Two, Four));
COMBINATION(CC45sThruKings, FOUR_FIVES_THRU_KINGS, hand.Has(4, Five, King));
// Each wild card lowers the number of natural cards asked for: with one wild card three are
// enough, with two wild cards a pair.
COMBINATION(CC45sThru10s, FOUR4_5s_THRU_10s, hand.Has(4 - hand.wildCards(), Five, Ten));
COMBINATION(CC42sThru10s, FOUR_2s_THRU_10s, hand.Has(4 - hand.wildCards(), Two, Ten));
// The same test under a second identity and a differently printed name. A lookup by one of the two
// does not find a row that holds the other.
COMBINATION(CCFour2sThru10s, FOUR4_2s_THRU_10s, CC42sThru10s.rule(hand));
COMBINATION(CC4JsQsKs, FOUR_Js_Qs_Ks, hand.Has(4, Jack, King));
COMBINATION(CC4KQJ, FOUR_K_Q_J, CC4JsQsKs.rule(hand));

// With a kicker.
COMBINATION(CC35sThruKingsPlusAce, THREE_FIVES_THRU_KINGS_PLUS_ACE, hand.Has(3, Five, King) && !hand.Has(0, Ace));
COMBINATION(CC45sThruKingsPlusAce, FOUR_FIVES_THRU_KINGS_PLUS_ACE, hand.Has(4, Five, King) && hand.Has(1, Ace));
// The fifth card may be an Ace, though four Aces do not qualify: four Kings with a Queen or an Ace
// fit, four Kings with a Ten do not.
COMBINATION(CC4KQJWithAceKQJ, FOUR_K_Q_J_WITH_ACE_K_Q_J, hand.Has(4, Jack, King) && hand.Has(1, Jack, Ace));
COMBINATION(CC4JQKWithJQKA, FOUR_Js_Qs_Ks_WITH_J_Q_K_A, CC4KQJWithAceKQJ.rule(hand));
COMBINATION(CC4AcesWithKQJ, FOUR_ACES_WITH_KQJ, hand.Has(4, Ace) && hand.Has(1, Jack, King));
COMBINATION(CC4AcesWithAnyJQK, FOUR_ACES_WITH_ANY_JQK, CC4AcesWithKQJ.rule(hand));
COMBINATION(CC4AcesWithJQK, FOUR_ACES_WITH_JQK, CC4AcesWithKQJ.rule(hand));
COMBINATION(CC4AcesWithAny234, FOUR_ACES_WITH_ANY_TWO_THREE_FOUR, hand.Has(4, Ace) && hand.Has(1, Two, Four));
// The Ace needs its own test because it ranks above the King, outside the range from Two to Four.
// Four Twos fit with an Ace, a Three or a Four.
COMBINATION(CC42s3s4sWithAce234, FOUR_2s_3s_4s_WITH_ACE_TWO_THREE_FOUR,
            hand.Has(4, Two, Four) && (hand.Has(1, Ace) || hand.Has(1, Two, Four)));
COMBINATION(CC42s3s4sWithBlackJack, FOUR_2s_3s_4s_WITH_BLACK_JACK, hand.Has(4, Two, Four) && hand.ContainsBlackJack());
COMBINATION(CC4AcesWithBlackJack, FOUR_ACES_WITH_BLACK_JACK, hand.Has(4, Ace) && hand.ContainsBlackJack());
// Four Jacks would contain black ones as well, so the test for a single Jack is what makes the
// black Jack the fifth card.
COMBINATION(CC4OfAKindWithBlackJack, FOUR_OF_A_KIND_WITH_BLACK_JACK,
            hand.Has(4, Two, Ace) && hand.Has(1, Jack) && hand.ContainsBlackJack());

// Five of a kind.
COMBINATION(CC5OfAKind, FIVE_OF_A_KIND, hand.MakesOfAKind(5) && hand.wildCards() > 0);
// Every hand that fits here also fits `CC5OfAKind`, so a machine that lists both has to put this
// row first.
COMBINATION(CC5OfAKindWith1Deuce, FIVE_OF_A_KIND_WITH_ONE_DEUCE, hand.MakesOfAKind(5) && hand.wildCards() == 1);
COMBINATION(CC5Aces, FIVE5_ACES, hand.Makes(5, Ace));
COMBINATION(CCFiveAces, FIVE_ACES, CC5Aces.rule(hand));
COMBINATION(CC53s4s5s, FIVE_3s_4s_5s, hand.Makes(5, Three, Five));
COMBINATION(CCFive345, FIVE_TRHEE_FOUR_FIVE, CC53s4s5s.rule(hand));
COMBINATION(CC56sThruKings, FIVE_6s_THRU_KINGS, hand.Makes(5, Six, King));
COMBINATION(CCFive6K, FIVE_SIX_K, CC56sThruKings.rule(hand));

// Four deuces. Any four wild cards count, a joker among them too.
COMBINATION(CC4Deuces, FOUR4_DEUCES, hand.wildCards() >= 4);
// Exactly four, whereas `CC4Deuces` also takes five. With five wild cards this fails and
// `CC4DeucesWithJoker` holds.
COMBINATION(CCFourDeuces, FOUR_DEUCES, hand.wildCards() == 4);
COMBINATION(CC4DeucesWithAce, FOUR4_DEUCES_WITH_ACE, hand.wildCards() == 4 && hand.Has(1, Ace));
COMBINATION(CC4DeucesPlusAce, FOUR4_DEUCES_PLUS_ACE, CC4DeucesWithAce.rule(hand));
COMBINATION(CC4DeucesWithJoker, FOUR_DEUCES_WITH_JOKER, hand.wildCards() == 5);

// Straight and royal flushes.
COMBINATION(CCStraightFlush, STRAIGHT_FLUSH, hand.IsFlush() && hand.IsStraight());
// A single natural card from Seven to Ace rules the hand out: 2-3-4-5-6 of one suit fits,
// 3-4-5-6-7 fails on its Seven and A-2-3-4-5 on its Ace.
COMBINATION(CCLoRoyalFlush, LO_ROYAL_FLUSH, hand.IsFlush() && hand.IsStraight() && !hand.Has(1, Seven, Ace));
COMBINATION(CCRoyalFlush, ROYAL_FLUSH, hand.IsRoyalFlush());
COMBINATION(CCHiRoyalFlush, HI_ROYAL_FLUSH, hand.IsRoyalFlush());
// This rule and the next split the royal flushes by whether a wild card helps, so no hand makes
// both. `CCRoyalFlush` takes either kind and would hide them if it were listed above.
COMBINATION(CCNaturalRoyalFlush, NATURAL_ROYAL_FLUSH, hand.IsRoyalFlush() && hand.wildCards() == 0);
// Any wild card counts, not just a joker, which is why `CCWildRoyalFlush` can share the rule.
COMBINATION(CCRoyalFlushWithJoker, ROYAL_FLUSH_WITH_JOKER, hand.IsRoyalFlush() && hand.wildCards() > 0);
COMBINATION(CCWildRoyalFlush, WILD_ROYAL_FLUSH, CCRoyalFlushWithJoker.rule(hand));

// The one rule that looks at the places of the cards: Ten to Ace from the left.
inline constexpr CardCombination CCSequentialRoyalFlush{
    "CCSequentialRoyalFlush", HandNames::SEQUENTIAL_ROYAL_FLUSH,
    [](const PreparedHand& hand) { return hand.IsSequentialRoyalFlush(); }, true};

// Named, but without a rule. No machine lists them.
COMBINATION(CCFourDeucesWithAce, FOUR_DEUCES_WITH_ACE, WarnOfNoRule());
COMBINATION(CCRoyalFlushWithDeuce, ROYAL_FLUSH_WITH_DEUCES, WarnOfNoRule());
COMBINATION(CCWildRoyalWith2s, WILD_ROYAL_WITH_2S, WarnOfNoRule());

#undef COMBINATION

}  // namespace tindlewick::Combinations
