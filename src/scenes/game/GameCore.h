#pragma once

#include <memory>
#include <string>

#include "data/CoinBalance.h"
#include "engine/scene/Component.h"
#include "poker/paytables/Paytable.h"

namespace tindlewick {

/// The single-hand table of the scene-based game, on the node "GameCore" of the scene "game". Its statics carry the
/// balance and the choice of machine from scene to scene; the multi-hand table shares them.
class GameCore : public Component {
 public:
  /// The balance in cents. It is the stored text "coins" itself, so that the shop, the offerwall and the cloud save,
  /// which change that text, change this.
  static inline CoinBalance::Stored coins;
  /// The machine that mode selection chose; Jacks or Better when none was.
  static inline std::shared_ptr<const Paytable> CurrentPaytable;
  /// 0 for the single-hand table, else 3, 5 or 10.
  static inline int multiHands = 0;
  /// The click of every button of the scene-based screens.
  static inline const std::string buttonSoundID = "button2";
  /// Empty, or the key of a pack that the next round's end offers: a developer's shortcut of the options popup.
  static inline std::string debugPackID;

  TEMPLATE_FIELDS(GameCore, Component)
};

}  // namespace tindlewick
