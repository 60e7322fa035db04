#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "helpers/Delegate.h"

namespace tindlewick {

/// A popup of the scene-based screens: it lies in its scene, hidden, and is shown and hidden in place. The screen that
/// opens it hands it the callback that refreshes its coin texts, which it calls after changing the balance.
class ScenePopup : public Component {
 public:
  virtual void Show(Action updateCash = {});
  /// For a popup that shows one of several subjects, such as the offer of one pack: by default the same as Show.
  virtual void ShowFor(const std::string& subject, Action updateCash);
  virtual void Hide();
  bool IsOpen() const;

  /// The open popup that lies above the others, or null. Popups lie in their scene's order: a later one is drawn
  /// above an earlier one.
  static ScenePopup* Frontmost();

 protected:
  /// This frame's press of the back key, when this popup is the frontmost open one and nothing has taken the press:
  /// one press closes one popup, never the one beneath as well (`BackKey`).
  bool TakeBackPress() const;

  Action updateCash;
};

}  // namespace tindlewick
