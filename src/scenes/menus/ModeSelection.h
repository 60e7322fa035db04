#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace tindlewick {

/// The machine picker of the scene-based game (scene "modeSelection"): the balance, the gift and offer buttons with
/// their countdowns, and the return reminders, which every visit moves forward to their full delays.
class ModeSelection : public Component {
 public:
  /// Set by a table when the player leaves it for the menu.
  static inline bool fromGameScreen = false;
  /// The live screen.
  static ModeSelection* instance() { return _instance; }

  /// Cancels the seven return reminders and schedules them again, when the player allows reminders.
  static void SetLocalNotifications();
  void UpdateCash();

  Handle<Text> cashText;
  Handle<Text> bonusButtonText;
  Handle<Node> specialOfferButton;
  Handle<Text> specialOfferButtonText;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static inline Handle<ModeSelection> _instance;

  TEMPLATE_FIELDS(ModeSelection, Component, cashText, bonusButtonText, specialOfferButton, specialOfferButtonText)
};

}  // namespace tindlewick
