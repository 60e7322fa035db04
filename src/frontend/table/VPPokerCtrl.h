#pragma once

#include <array>
#include <optional>

#include "poker/views/PokerCtrl.h"
#include "rulebook/cards/Card.h"

namespace tindlewick {

class VPPokerCtrl;
using VPPokerClickEvent = Event<VPPokerCtrl*>;

/// A card on the table: its face or the back that the player chose, a hold mark, and a tap.
class VPPokerCtrl : public PokerCtrl {
 public:
  /// Gives it its face; showing that is a separate call.
  void SetCard(std::optional<Card> card);
  void SetPokerIsHold(bool isHold);
  void SetPokerCanClick(bool canClick);
  void ShowChosenBack();

  bool IsHold = false;
  VPPokerClickEvent OnClick;
  std::optional<Card> PokerCard;

 protected:
  void ChildAwake() override;
  void ChildStart() override;
  Sprite GetPokerSprite(int number) override;

 private:
  Handle<Node> holdObj;
};

/// The five views of one hand, from the left.
using PokerViews = std::array<Handle<VPPokerCtrl>, kHandSize>;

}  // namespace tindlewick
