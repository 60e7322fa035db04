#pragma once

namespace tindlewick {

/// The machine picker of the scene-based game (scene "modeSelection").
class ModeSelection {
 public:
  /// Set by a table when the player leaves it for the menu.
  static inline bool fromGameScreen = false;
};

}  // namespace tindlewick
