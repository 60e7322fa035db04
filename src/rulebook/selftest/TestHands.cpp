/*
 * Ties each sample to the class name that a paytable row carries, so that the self-test can fetch
 * a hand by the name it expects back.
 */
#include "rulebook/selftest/TestHands.h"

namespace tindlewick::TestHands {

// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::map<std::string_view, Hand>& ByCombination() {
  // A key must match the row's class name letter for letter to be found. The keys are views of
  // string literals; one that viewed a temporary string would dangle. CC42sThru10s and
  // CCFour2sThru10s share one sample. A repeated key would be dropped without an error, leaving
  // the first entry in place.
  static const std::map<std::string_view, Hand> samples{
      {"CC5OfAKind", C5OfAKind},
      {"CCRoyalFlushWithJoker", CRoyalFlushWithJoker},
      {"CCStraightFlush", CStraightFlush},
      {"CC4OfAKind", C4OfAKind},
      {"CCFullHouse", CFullHouse},
      {"CCFlush", CFlush},
      {"CCStraight", CStraight},
      {"CC3OfAKind", C3OfAKind},
      {"CCTwoPair", CTwoPair},
      {"CCKingsOrBetter", CKingsOrBetter},
      {"CC4Aces", C4Aces},
      {"CC4AcesWithAny234", C4AcesWithAny234},
      {"CC4AcesWithKQJ", C4AcesWithKQJ},
      {"CC4Deuces", C4Deuces},
      {"CC4DeucesWithAce", C4DeucesWithAce},
      {"CC4JsQsKs", C4JsQsKs},
      {"CC4KQJ", C4KQJ},
      {"CC4KQJWithAceKQJ", C4KQJWithAceKQJ},
      {"CC5Aces", C5Aces},
      {"CC5OfAKindWith1Deuce", C5OfAKindWith1Deuce},
      {"CC42s3s4s", C42s3s4s},
      {"CC42s3s4sWithAce234", C42s3s4sWithAce234},
      {"CC42sThru10s", C42sThru10s},
      {"CCFour2sThru10s", C42sThru10s},
      {"CC45sThruKings", C45sThruKings},
      {"CC53s4s5s", C53s4s5s},
      {"CC56sThruKings", C56sThruKings},
      {"CCFive6K", CFive6K},
      {"CCFive345", CFive345},
      {"CCFiveAces", CFiveAces},
      {"CCFourDeuces", CFourDeuces},
      {"CCFourDeucesWithAce", CFourDeucesWithAce},
      {"CCHiRoyalFlush", CHiRoyalFlush},
      {"CCJacksOrBetter", CJacksOrBetter},
      {"CCLoRoyalFlush", CLoRoyalFlush},
      {"CCNaturalRoyalFlush", CNaturalRoyalFlush},
      {"CCRoyalFlush", CRoyalFlush},
      {"CCRoyalFlushWithDeuce", CRoyalFlushWithDeuce},
      {"CCSequentialRoyalFlush", CSequentialRoyalFlush},
      {"CCTensOrBetter", CTensOrBetter},
      {"CCWildRoyal", CWildRoyal},
      {"CCWildRoyalFlush", CWildRoyalFlush},
      {"CCWildRoyalWith2s", CWildRoyalWith2s},
  };
  return samples;
}

}  // namespace tindlewick::TestHands
