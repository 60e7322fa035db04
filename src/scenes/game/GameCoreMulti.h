#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "poker/paytables/Paytable.h"

namespace tindlewick {

/// The multi-hand table of the scene-based game, on the node "GameCoreMulti" of the scene "game_multi". It plays
/// `GameCore::multiHands` hands on the balance `GameCore::coins`.
class GameCoreMulti : public Component {
 public:
  /// The machine that mode selection chose for this table; Jacks or Better when none was.
  static inline std::shared_ptr<const Paytable> CurrentPaytable;
  static inline const std::string buttonSoundID = "button2";

  TEMPLATE_FIELDS(GameCoreMulti, Component)
};

}  // namespace tindlewick
