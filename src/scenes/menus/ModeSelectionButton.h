#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "scenes/menus/MultiSelectButton.h"

namespace tindlewick {

class ModeSelection;

/// A machine tile of the menu. A single-hand tile starts its machine; a multi-hand one first opens its menu of hand
/// counts, and at most one such menu is open at a time.
class ModeSelectionButton : public Component {
 public:
  static constexpr float kMenuScale = 0.77f;
  static constexpr float kBackgroundFadeSeconds = 0.1f;
  static constexpr float kGrowSeconds = 0.25f;
  static constexpr float kShadowAlpha = 0.5f;

  void ModeSelectedPressed();
  void TripleButtonPressed() { StartWithHands(3); }
  void FiveButtonPressed() { StartWithHands(5); }
  void TenButtonPressed() { StartWithHands(10); }
  void ShowMultiMenu();
  void HideMultiMenu();

  /// A registry key, or one of "FreeCoins", "SD" and "MoreGames".
  std::string modeID;
  bool singleMode = true;
  Handle<Node> modeLogo;
  Handle<Node> multiSelectionHolder;
  Handle<Node> multiBackground;
  Handle<Node> multiBackgroundShadow;
  Handle<MultiSelectButton> tripleButton;
  Handle<MultiSelectButton> fiveButton;
  Handle<MultiSelectButton> tenButton;
  Handle<ModeSelection> modeSelection;

 protected:
  void OnStart() override;

 private:
  void StartWithHands(int hands);
  void SetTileInteractable(bool interactable);

  TEMPLATE_FIELDS(ModeSelectionButton, Component, modeID, singleMode, modeLogo, multiSelectionHolder, multiBackground,
                  multiBackgroundShadow, tripleButton, fiveButton, tenButton, ModeSelectedPressed, TripleButtonPressed,
                  FiveButtonPressed, TenButtonPressed)
};

}  // namespace tindlewick
