#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "rulebook/cards/Card.h"
#include "scenes/game/UICardTrainer.h"

namespace tindlewick {

class GameCore;
class GameCoreMulti;

/// The trainer's verdict after a draw: either the hold was the best, counted in a row from the second on, or the best
/// hold is shown in small cards. Pointing at the latter shows the best hold on the table's own cards.
class UITrainer : public Component, public HoverHandler {
 public:
  /// `hand` has the blank card (the value Nothing) where the best hold draws.
  void ShowNotOptimal(const Hand& hand);
  /// The variant for a row near the top (`top`), or the other. True when it shows the count in a row.
  bool ShowOptimal(bool top);
  /// Also ends a pointing that made the panel and the message line see-through: a hidden panel hears no pointer
  /// leave it.
  void Hide();

  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

  Handle<Node> notOptimalHolder;
  Handle<UICardTrainer> card1;
  Handle<UICardTrainer> card2;
  Handle<UICardTrainer> card3;
  Handle<UICardTrainer> card4;
  Handle<UICardTrainer> card5;
  Handle<Node> toolTip;
  Handle<Node> optimalHolder1;
  Handle<Node> optimalHolder1_row;
  Handle<Text> optimalInARowText1;
  Handle<Node> optimalHolder1_no_row;
  Handle<Node> optimalHolder2;
  Handle<Node> optimalHolder2_row;
  Handle<Text> optimalInARowText2;
  Handle<Node> optimalHolder2_no_row;
  Handle<GameCore> gameCore;
  Handle<GameCoreMulti> gameCoreMulti;

  /// Optimal holds since the last verdict that was not.
  int optimalCounter = 0;

 protected:
  void OnCreate() override;

 private:
  /// Shown this often, the hint to point at the panel goes; once it has been used, for good.
  static constexpr int kTooltipShows = 5;
  static constexpr int kTooltipUsed = 999;

  /// The multi-hand table shows the best hold through the panel and the message line while it is pointed at.
  void SeeThrough(bool seeThrough);

  bool isSeeThrough_ = false;

  TEMPLATE_FIELDS(UITrainer, Component, notOptimalHolder, card1, card2, card3, card4, card5, toolTip, optimalHolder1,
                  optimalHolder1_row, optimalInARowText1, optimalHolder1_no_row, optimalHolder2, optimalHolder2_row,
                  optimalInARowText2, optimalHolder2_no_row, gameCore, gameCoreMulti)
};

}  // namespace tindlewick
