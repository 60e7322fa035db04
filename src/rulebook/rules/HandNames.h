/*
 * Holds the printed text of each hand as a view of a string literal, so copies of a name stay
 * valid for the whole run. The rule book's macro picks a constant by its identifier and puts the
 * text into a combination's `combinationName`. Except for `NONE`, the text takes no part in
 * telling combinations apart, so two names may stand for one rule. A name added here also needs
 * its entry in `namesLowerCase`.
 */
#pragma once

#include <map>
#include <string_view>

/// The names of the hands, as paytables and win tips print them.
namespace tindlewick::HandNames {

// `CardCombination::IsNone` compares the text with this one, so a winning hand that carried the
// same text would count as no win.
inline constexpr std::string_view NONE = "NONE";
inline constexpr std::string_view ROYAL_FLUSH = "ROYAL FLUSH";
inline constexpr std::string_view STRAIGHT_FLUSH = "STRAIGHT FLUSH";
inline constexpr std::string_view ROYAL_FLUSH_NO_DEUCES = "ROYAL FLUSH NO DEUCES";
inline constexpr std::string_view FLUSH = "FLUSH";
inline constexpr std::string_view ROYAL_FLUSH_WITH_DEUCES = "ROYAL FLUSH W/ DEUCES";
inline constexpr std::string_view SEQUENTIAL_ROYAL_FLUSH = "SEQUENTIAL ROYAL FLUSH";
// Printed for a royal flush without wild cards; the next name is for one with at least one.
inline constexpr std::string_view NATURAL_ROYAL_FLUSH = "NATURAL ROYAL FLUSH";
inline constexpr std::string_view ROYAL_FLUSH_WITH_JOKER = "ROYAL FLUSH W/ JOKER";
// Its rule is the same as that of `ROYAL_FLUSH`; only the text differs, to pair with the low one
// below.
inline constexpr std::string_view HI_ROYAL_FLUSH = "HI ROYAL FLUSH";
inline constexpr std::string_view LO_ROYAL_FLUSH = "LO ROYAL FLUSH";
inline constexpr std::string_view WILD_ROYAL_WITH_DEUCE = "WILD ROYAL W/ DEUCE";
inline constexpr std::string_view WILD_ROYAL_WITH_2S = "WILD ROYAL W/2s";
// Shares its rule with `ROYAL_FLUSH_WITH_JOKER`, so a machine's choice between them changes the
// text and the identity but not the hands that win.
inline constexpr std::string_view WILD_ROYAL_FLUSH = "WILD ROYAL FLUSH";
inline constexpr std::string_view FIVE_OF_A_KIND = "5 OF A KIND";
inline constexpr std::string_view FULL_HOUSE = "FULL HOUSE";
inline constexpr std::string_view STRAIGHT = "STRAIGHT";
inline constexpr std::string_view THREE_OF_A_KIND = "3 OF A KIND";
inline constexpr std::string_view TWO_PAIR = "TWO PAIR";
inline constexpr std::string_view JACKS_OR_BETTER = "JACKS OR BETTER";
inline constexpr std::string_view TENS_OR_BETTER = "TENS OR BETTER";
inline constexpr std::string_view FOUR_DEUCES_WITH_ACE = "FOUR DEUCES W/ ACE";
// Needs exactly four wild cards and a natural Ace. `FOUR4_DEUCES_PLUS_ACE` is the same hand in
// other words.
inline constexpr std::string_view FOUR4_DEUCES_WITH_ACE = "4 DEUCES W/ ACE";
inline constexpr std::string_view FOUR4_DEUCES_PLUS_ACE = "4 DEUCES PLUS ACE";
// Not just another spelling of `FOUR4_DEUCES`: this one goes with exactly four wild cards, that
// one with four or more, so swapping their combinations changes which hands are paid.
inline constexpr std::string_view FOUR_DEUCES = "FOUR DEUCES";
inline constexpr std::string_view FIVE_OF_A_KIND_WITH_ONE_DEUCE = "5 OF A KIND W/ 1 DEUCE";
inline constexpr std::string_view FOUR_OF_A_KIND = "4 OF A KIND";
// Here the spelled-out name and the one with a digit, `FIVE5_ACES`, do share one rule.
inline constexpr std::string_view FIVE_ACES = "FIVE ACES";
inline constexpr std::string_view FIVE5_ACES = "5 ACES";
inline constexpr std::string_view FIVE_TRHEE_FOUR_FIVE = "FIVE 3,4,5";
inline constexpr std::string_view FIVE_SIX_K = "FIVE 6-K";
inline constexpr std::string_view KINGS_OR_BETTER = "KINGS OR BETTER";
// Shares its rule with `FOUR4_2s_THRU_10s`, where wild cards may fill in for missing natural ones.
inline constexpr std::string_view FOUR_2s_THRU_10s = "FOUR 2s THRU 10s";
inline constexpr std::string_view FOUR4_DEUCES = "4 DEUCES";
// Asks for four natural cards, unlike `FOUR4_5s_THRU_10s`, where wild cards reduce the number
// needed.
inline constexpr std::string_view FOUR_FIVES_THRU_KINGS = "4 5s THRU KINGS";
inline constexpr std::string_view THREE_FIVES_THRU_KINGS_PLUS_ACE = "3 5s THRU KINGS PLUS ACE";
inline constexpr std::string_view FOUR_FIVES_THRU_KINGS_PLUS_ACE = "4 5s THRU KINGS PLUS ACE";
inline constexpr std::string_view FOUR_ACES_WITH_ANY_TWO_THREE_FOUR = "4 ACES W/ ANY 2,3,4";
inline constexpr std::string_view FOUR_2s_3s_4s_WITH_ACE_TWO_THREE_FOUR = "4 2s, 3s, 4s W/ ACE,2,3,4";
inline constexpr std::string_view FOUR_Js_Qs_Ks = "4 Js, Qs, Ks";
inline constexpr std::string_view FOUR_ACES = "4 ACES";
inline constexpr std::string_view FOUR_2s_3s_4s = "4 2s, 3s, 4s";
inline constexpr std::string_view FOUR4_2s_THRU_10s = "4 2s THRU 10s";
inline constexpr std::string_view FOUR4_5s_THRU_10s = "4 5s THRU 10s";
inline constexpr std::string_view FOUR_K_Q_J_WITH_ACE_K_Q_J = "4 K,Q,J W/ ACE,K,Q,J";
inline constexpr std::string_view FOUR_K_Q_J = "4 K,Q,J";
inline constexpr std::string_view FIVE_3s_4s_5s = "5 3s, 4s, 5s";
inline constexpr std::string_view FIVE_6s_THRU_KINGS = "5 6s THRU KINGS";
// This name and the next two print one rule in three ways: four natural Aces with a Jack, Queen or
// King.
inline constexpr std::string_view FOUR_ACES_WITH_KQJ = "4 ACES W/ K,Q,J";
inline constexpr std::string_view FOUR_ACES_WITH_ANY_JQK = "4 ACES W/ ANY J,Q,K";
inline constexpr std::string_view FOUR_ACES_WITH_JQK = "4 ACES W/ J,Q,K";
// The same hand as `FOUR_K_Q_J_WITH_ACE_K_Q_J`, with the ranks listed upwards.
inline constexpr std::string_view FOUR_Js_Qs_Ks_WITH_J_Q_K_A = "4 Js, Qs, Ks W/ J,Q,K,A";
inline constexpr std::string_view FOUR_ACES_OR_8s = "4 ACES OR 8s";
inline constexpr std::string_view FOUR_SEVENS = "4 SEVENS";
inline constexpr std::string_view PAIR_OF_ACES = "PAIR OF ACES";
// Goes with five wild cards, the only hand in which no natural card is left.
inline constexpr std::string_view FOUR_DEUCES_WITH_JOKER = "4 DEUCES W/ JOKER";
inline constexpr std::string_view FOUR_2s_3s_4s_WITH_BLACK_JACK = "4 2s, 3s, 4s W/ BLACK JACK";
inline constexpr std::string_view FOUR_ACES_WITH_BLACK_JACK = "4 ACES W/ BLACK JACK";
inline constexpr std::string_view FOUR_OF_A_KIND_WITH_BLACK_JACK = "4 OF A KIND W/ BLACK JACK";
// Wild cards may help towards either rank, as they may for `FOUR_ACES_OR_8s`, but not for
// `FOUR_ACES`.
inline constexpr std::string_view FOUR_ACES_OR_JACKS = "4 ACES OR JACKS";

/// The mixed-case form of every name but `NONE`, for the badges of the multi-hand table.
const std::map<std::string_view, std::string_view>& namesLowerCase();

}  // namespace tindlewick::HandNames
