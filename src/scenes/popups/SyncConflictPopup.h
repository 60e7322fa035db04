#pragma once

#include "data/cloud/CloudListeners.h"
#include "engine/ui/Text.h"
#include "scenes/popups/ScenePopup.h"

namespace tindlewick {

/// Shows the device's and the cloud's balance and save time side by side, and lets the player keep one of them.
class SyncConflictPopup : public ScenePopup, public ISyncConflictView {
 public:
  using ScenePopup::Show;
  void Show(const std::string& localCash, const std::string& localDate, const std::string& cloudCash,
            const std::string& cloudDate, bool localDataIsMostRecent) override;
  void Hide() override { ScenePopup::Hide(); }
  void UseLocalButtonPressed();
  void UseCloudButtonPressed();

  Handle<Text> localCashText;
  Handle<Text> localDateText;
  Handle<Text> cloudCashText;
  Handle<Text> cloudDateText;
  Handle<Node> localMostRecentText;
  Handle<Node> cloudMostRecentText;

  TEMPLATE_FIELDS(SyncConflictPopup, Component, localCashText, localDateText, cloudCashText, cloudDateText,
                  localMostRecentText, cloudMostRecentText, UseLocalButtonPressed, UseCloudButtonPressed)
};

}  // namespace tindlewick
