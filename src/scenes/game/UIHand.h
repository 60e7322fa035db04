#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rulebook/cards/Card.h"
#include "scenes/game/UICard.h"

namespace tindlewick {

class UIPaytableModule;

/// One hand of five cards on the multi-hand table, with the badge of its result and a veil for a hand not in play.
class UIHand : public Component {
 public:
  /// Face down, nothing held, no badge.
  void ShowDeal();
  /// The main hand's deal: the cards turn one by one, and a dealt combination shows its badge silently.
  void ShowDeal(const Hand& hand, float speed);
  /// The cards that were not held turn to those of the hand, after `startDelay`; a win then shows its badge.
  void ShowDraw(const Hand& hand, float speed, float startDelay);
  /// An empty name for a hand that wins nothing.
  void SetHandResult(std::string handName, std::int64_t coins, int paytableColorID);
  void ShowPaytableModule(float delay, bool isDraw);
  void HidePaytableModule();
  /// In play, or veiled.
  void Activate();
  void Deactivate();

  /// Passed to the next card that turns, of any hand: at the fastest speed every other card is silent.
  static inline bool noCardSound = false;

  std::vector<Handle<UICard>> cards;
  Handle<UIPaytableModule> paytableModule;
  Handle<Node> faderHolder;

  std::string currentHandName;
  std::int64_t currentCoins = 0;
  int paytableColorID = 0;
  bool hasCombination = false;

 protected:
  void OnCreate() override;

 private:
  /// The speed at which cards sound in turns.
  static constexpr float kFastest = 0.03f;

  void FlipCard(UICard& card, const Card& to, float delay, float speed);
  Routine ShowBadge(float delay, bool isDraw);

  RoutineId badge_ = RoutineId::None;

  TEMPLATE_FIELDS(UIHand, Component, cards, paytableModule, faderHolder)
};

}  // namespace tindlewick
