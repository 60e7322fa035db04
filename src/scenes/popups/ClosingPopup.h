#pragma once

#include "scenes/popups/ScenePopup.h"

namespace tindlewick {

/// A popup that a press of the back key closes, as its close button does, once everything else of the frame has run.
class ClosingPopup : public ScenePopup {
 public:
  virtual void CloseButtonPressed();

 protected:
  void OnLateUpdate() override;
};

}  // namespace tindlewick
