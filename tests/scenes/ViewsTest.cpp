/*
 * The parts that a table is built from are checked one by one in a running scene: the rows of the
 * paytable, the cards, the hands, the debug popup and the pay badges. The tests fetch a view
 * through GameCore or GameCoreMulti and often call its methods directly, then look at positions,
 * active nodes and recorded sounds. Timed views need app.Wait between the call and the check,
 * because flips and badges come with a delay.
 */
#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "rulebook/paytables/Paytables.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "support/ScenesGame.h"

namespace tindlewick {
namespace {

UIPaytable& Paytable() { return *World::I().FindComponent<GameCore>()->uiPaytable; }

// Goes from a position in the current paytable to its class name and from there to the view, since
// the views are keyed by name. Both lookups use at, so a wrong index or a missing row throws.
UIPaytableRow& RowAt(std::size_t index) {
  return *Paytable().Rows().at(std::string(GameCore::CurrentPaytable->rows.at(index).cc.className));
}

// The expected layout for a paytable of a given length: height is the distance from one row to the
// next, and offset is how far the first row lies below the holder's origin.
struct RowLayout {
  std::size_t rows;
  float height;
  float offset;
};

void PrintTo(const RowLayout& layout, std::ostream* out) { *out << layout.rows << " rows"; }

class EachLength : public testing::TestWithParam<RowLayout> {};

TEST_P(EachLength, PlacesItsRowsDownFromTheHolderAndMarksTheEndsByTheirOwnShapes) {
  const RowLayout& layout = GetParam();
  Driver app(ScenesGame::Table(MachineWithRows(layout.rows)));
  // The y axis points up, so rows further down have lower values. With 10 rows the last has index
  // 9 and lies at -(9 * 38.5) - 18 = -364.5.
  for (const std::size_t i : {std::size_t{0}, std::size_t{1}, layout.rows - 1}) {
    const Vec2 at = RowAt(i).GetNode()->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 6);
    EXPECT_NEAR(at.y, -static_cast<float>(i) * layout.height - layout.offset, 0.01) << i;
  }
  for (const auto& [index, marker] : {std::pair{std::size_t{0}, "MarkerTop"}, std::pair{std::size_t{1}, "Marker"},
                                      std::pair{layout.rows - 1, "MarkerBottom"}}) {
    // The highlight of the previous pass is cleared first, so that a marker left over from it
    // cannot be mistaken for this row's.
    Paytable().HideHighlight();
    Paytable().HighlightRow(GameCore::CurrentPaytable->rows[index].cc.className);
    app.Step();
    const Node* row = RowAt(index).GetNode();
    for (const char* each : {"MarkerTop", "Marker", "MarkerBottom"}) {
      EXPECT_EQ(row->Find(each)->IsActive(), std::string_view(each) == marker) << index << " " << each;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EachLength,
                         testing::Values(RowLayout{9, 43, 19}, RowLayout{10, 38.5f, 18}, RowLayout{11, 35, 17},
                                         RowLayout{12, 32, 18.5f}, RowLayout{13, 29.6f, 18},
                                         RowLayout{14, 27.6f, 17.5f}, RowLayout{15, 25.8f, 15.5f}));

TEST(Paytable, TheVerdictOnALosingHandFadesEveryRowAndTheNextDealBringsThemBack) {
  Driver app(ScenesGame::Table());
  // No row has this name, so there is none to keep: the call returns null and fades them all. A
  // name that exists returns its row.
  EXPECT_EQ(Paytable().FadeRowForTrainerFeedback("NONE"), nullptr);
  for (const auto& [id, row] : Paytable().Rows()) EXPECT_TRUE(row->IsFaded());
  UIPaytableRow* kept = Paytable().FadeRowForTrainerFeedback("CCFlush");
  ASSERT_NE(kept, nullptr);
  ScenesGame(app).Deal();
  for (const auto& [id, row] : Paytable().Rows()) EXPECT_FALSE(row->IsFaded());
}

TEST(Cards, NoCardStaysFaceDownAndSilentAndOnlyMainCardsTakeTheFinger) {
  Driver app(ScenesGame::Table("PTJacksOrBetter", 3));
  ScenesGame game(app);
  game.Deal();
  // A card of an extra row, which the finger must not be able to hold.
  UICard& extra = *World::I().FindComponent<GameCoreMulti>()->ExtraRows()[0]->cards[0];
  app.Tap(extra.GetNode());
  EXPECT_FALSE(extra.isHolded);
  const auto flips = std::ranges::count(app.sounds, "card1");
  // Flipping to the value Nothing must leave the card face down without the sound, so the count
  // taken just before has to stay the same.
  extra.Flip(Card::Suit::Club, Card::Value::Nothing, 0.1f, false);
  app.Wait(0.3);
  EXPECT_FALSE(extra.IsFaceUp());
  EXPECT_EQ(std::ranges::count(app.sounds, "card1"), flips);
  game.TapCard(0);
  game.TapCard(0);
  // Holding a card and letting it go again each play the sound once, hence two more.
  EXPECT_EQ(std::ranges::count(app.sounds, "card1"), flips + 2);
}

TEST(Hands, ADealtWinShowsItsBadgeSilentlyAndADrawnOneWithItsSound) {
  Driver app(ScenesGame::Table("PTJacksOrBetter", 3));
  UIHand& hand = *World::I().FindComponent<GameCoreMulti>()->uiMainHand;
  const Hand cards = {{{Card::Suit::Club, Card::Value::Ace},
                       {Card::Suit::Heart, Card::Value::Ace},
                       {Card::Suit::Club, Card::Value::Two},
                       {Card::Suit::Club, Card::Value::Five},
                       {Card::Suit::Spade, Card::Value::Nine}}};
  // The result is set before the cards are shown, as the badge that appears after the last flip
  // presents it.
  hand.SetHandResult("JACKS OR BETTER", 1, 8);
  hand.ShowDeal(cards, 0.1f);
  // Five cards at 0.1 s each have to turn first: the badge is still hidden at 0.55 s and in sight
  // by 0.65 s.
  app.Wait(0.55);
  EXPECT_FALSE(hand.paytableModule->GetNode()->IsActive());
  app.Wait(0.1);
  EXPECT_TRUE(hand.paytableModule->GetNode()->IsActive());
  EXPECT_EQ(std::ranges::count(app.sounds, "winmultihand"), 0);
  // With two cards held just three are drawn, so the badge of the draw is due sooner, within 0.45
  // s. ShowDraw first hides the badge left by the deal.
  hand.cards[0]->isHolded = hand.cards[1]->isHolded = true;
  hand.ShowDraw(cards, 0.1f, 0);
  EXPECT_FALSE(hand.paytableModule->GetNode()->IsActive());
  app.Wait(0.45);
  EXPECT_TRUE(hand.paytableModule->GetNode()->IsActive());
  EXPECT_EQ(std::ranges::count(app.sounds, "winmultihand"), 1);
}

TEST(DebugPopup, OffersTheDecksValuesAndDealsAJokerAsAClub) {
  Driver app(ScenesGame::Table("PTJokerPoker"));
  UIDebugPopup& popup = *World::I().FindComponent<GameCore>()->debugPopup;
  popup.Init(GameCore::CurrentPaytable->deck);
  app.Step();
  EXPECT_EQ(popup.dropdownCard1Value->options.front(), "Joker");
  // The thirteen standard values and the joker.
  EXPECT_EQ(popup.dropdownCard1Value->options.size(), 14);
  popup.ValueChangedCard1(0);
  // Index 0 picks the joker, and suit index 2 is Heart. The popup keeps that pair until Deal is
  // tapped, which turns the joker's suit into Club. The tap also starts a paid round, so 5 of the
  // 2000 coins are gone.
  popup.SuitChangedCard1(2);
  EXPECT_EQ(popup.DebugCards()[0], (Card{Card::Suit::Heart, Card::Value::Joker}));
  app.Tap("DebugPopup/Deal");
  EXPECT_EQ(popup.DebugCards()[0], (Card{Card::Suit::Club, Card::Value::Joker}));
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_EQ(SceneCoins(), 1995);
}

TEST(PayBadges, StandInTwoColumnsAndMakeRoomForANameOfTwoLines) {
  Driver app(ScenesGame::Table(MachineWithRows(15), 3));
  const GamePaytable& pays = *World::I().FindComponent<GameCoreMulti>()->gamePaytable;
  const auto& badges = pays.Modules();
  ASSERT_EQ(badges.size(), 15);
  // Fifteen badges split into seven on the left, indices 0 to 6, and eight on the right.
  EXPECT_EQ(badges[6]->GetNode()->Parent(), pays.leftContainer.Get());
  EXPECT_EQ(badges[7]->GetNode()->Parent(), pays.rightContainer.Get());
  bool sawTwoLines = false;
  for (std::size_t i = 1; i < badges.size(); ++i) {
    const Node* badge = badges[i]->GetNode();
    // A change of parent means that a new column has begun. Its first badge sits at 0 and has no
    // neighbour above to measure from.
    if (badge->Parent() != badges[i - 1]->GetNode()->Parent()) {
      EXPECT_FLOAT_EQ(badge->anchoredPosition.y, 0);
      continue;
    }
    const float step = badges[i - 1]->GetNode()->anchoredPosition.y - badge->anchoredPosition.y;
    // The room depends on the badge above, not on the one being placed: a name of two lines pushes
    // the next badge down by 172 instead of 135.
    EXPECT_FLOAT_EQ(step, badges[i - 1]->hasTwoLines ? 172 : 135) << i;
    sawTwoLines |= badges[i - 1]->hasTwoLines;
  }
  // Guards against a paytable without any long name, on which the 172 case would go untested.
  EXPECT_TRUE(sawTwoLines);
  EXPECT_FLOAT_EQ(pays.leftContainer->scale.x, 1);
}

}  // namespace
}  // namespace tindlewick
