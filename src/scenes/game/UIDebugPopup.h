#pragma once

#include <array>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "rulebook/cards/Deck.h"
#include "scenes/popups/ScenePopup.h"

namespace tindlewick {

class GameCore;
class GameCoreMulti;

/// A developer's popup with a value and a suit chooser for each of five cards and a deal button. Its deal is an
/// ordinary one: the chosen cards are only logged by the table.
class UIDebugPopup : public ScenePopup {
 public:
  /// Offers the values of the deck's Clubs, and shows the popup.
  void Init(const Deck& deck);

  void ValueChangedCard1(int index) { SetValue(0, index); }
  void ValueChangedCard2(int index) { SetValue(1, index); }
  void ValueChangedCard3(int index) { SetValue(2, index); }
  void ValueChangedCard4(int index) { SetValue(3, index); }
  void ValueChangedCard5(int index) { SetValue(4, index); }
  void SuitChangedCard1(int index) { SetSuit(0, index); }
  void SuitChangedCard2(int index) { SetSuit(1, index); }
  void SuitChangedCard3(int index) { SetSuit(2, index); }
  void SuitChangedCard4(int index) { SetSuit(3, index); }
  void SuitChangedCard5(int index) { SetSuit(4, index); }
  void DealPressed();

  const Hand& DebugCards() const { return debugCards; }

  Handle<Dropdown> dropdownCard1Value;
  Handle<Dropdown> dropdownCard2Value;
  Handle<Dropdown> dropdownCard3Value;
  Handle<Dropdown> dropdownCard4Value;
  Handle<Dropdown> dropdownCard5Value;
  Handle<GameCore> gameCore;
  Handle<GameCoreMulti> gameCoreMulti;

 protected:
  void OnLateUpdate() override;

 private:
  void SetValue(int card, int index);
  void SetSuit(int card, int index);

  Hand debugCards{{{Card::Suit::Club, Card::Value::Ace},
                   {Card::Suit::Diamond, Card::Value::King},
                   {Card::Suit::Heart, Card::Value::Queen},
                   {Card::Suit::Spade, Card::Value::Jack},
                   {Card::Suit::Club, Card::Value::Ten}}};
  std::vector<Card::Suit> suitList;
  std::vector<Card::Value> valueList;

  TEMPLATE_FIELDS(UIDebugPopup, Component, dropdownCard1Value, dropdownCard2Value, dropdownCard3Value,
                  dropdownCard4Value, dropdownCard5Value, gameCore, gameCoreMulti, ValueChangedCard1, ValueChangedCard2,
                  ValueChangedCard3, ValueChangedCard4, ValueChangedCard5, SuitChangedCard1, SuitChangedCard2,
                  SuitChangedCard3, SuitChangedCard4, SuitChangedCard5, DealPressed)
};

}  // namespace tindlewick
