/*
 * Gathers five cards from the choosers and hands them to a table. Init builds the value list and
 * the choosers' options in the same order, so a chooser's index leads straight to its value. The
 * change handlers store each pick in `debugCards`, which DealPressed passes on.
 */
#include "scenes/game/UIDebugPopup.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"

namespace tindlewick {

void UIDebugPopup::Init(const Deck& deck) {
  const Handle<Dropdown>* choosers[kHandSize] = {&dropdownCard1Value, &dropdownCard2Value, &dropdownCard3Value,
                                                 &dropdownCard4Value, &dropdownCard5Value};
  // The order gives a suit index its meaning: 2 is Heart.
  suitList = {Card::Suit::Club, Card::Suit::Diamond, Card::Suit::Heart, Card::Suit::Spade};
  valueList.clear();
  Show();
  std::vector<std::string> options;
  for (const Card& card : deck.cards) {
    // Without this, a value would be listed again for each suit that has it.
    if (card.suit != Card::Suit::Club) continue;
    valueList.push_back(card.value);
    options.emplace_back(boost::describe::enum_to_string(card.value, "?"));
  }
  for (int i = 0; i < kHandSize; ++i) {
    Dropdown& chooser = **choosers[i];
    chooser.options = options;
    // Chooser i starts on entry i. With only three Clubs in the deck, the last two cards keep the
    // values they had.
    if (i < static_cast<int>(valueList.size())) {
      chooser.SetValue(i);
      debugCards[i].value = valueList[i];
    }
    debugCards[i].suit = Card::Suit::Club;
  }
}

void UIDebugPopup::SetValue(int card, int index) {
  // An index outside the list, such as -1, leaves the card unchanged; `card` must be 0 to 4.
  if (index >= 0 && index < static_cast<int>(valueList.size())) debugCards[card].value = valueList[index];
}

void UIDebugPopup::SetSuit(int card, int index) {
  if (index >= 0 && index < static_cast<int>(suitList.size())) debugCards[card].suit = suitList[index];
}

void UIDebugPopup::DealPressed() {
  Hide();
  // Searched only while neither table is known; what is found is kept for the next press.
  if (!gameCore && !gameCoreMulti) {
    if (const Node* single = World::I().FindNode("GameCore")) gameCore = single->Get<GameCore>();
    if (const Node* multi = World::I().FindNode("GameCoreMulti")) gameCoreMulti = multi->Get<GameCoreMulti>();
  }
  for (Card& card : debugCards) {
    // UICardFaces has a joker picture under Club alone, so a joker chosen as a Heart is dealt as a
    // Club.
    if (card.value == Card::Value::Joker) card.suit = Card::Suit::Club;
  }
  if (gameCore) return gameCore->DebugDeal(debugCards);
  if (gameCoreMulti) gameCoreMulti->DebugDeal(debugCards);
}

void UIDebugPopup::OnLateUpdate() {
  if (TakeBackPress()) Hide();
}

}  // namespace tindlewick
