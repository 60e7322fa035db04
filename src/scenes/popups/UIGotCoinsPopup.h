#pragma once

#include <cstdint>

#include "engine/ui/Text.h"
#include "scenes/popups/ClosingPopup.h"

namespace tindlewick {

/// Tells the player how many coins came in, with the balance before and after.
class UIGotCoinsPopup : public ClosingPopup {
 public:
  using ClosingPopup::Show;
  /// The stored balance already holds the coins.
  void Show(std::int64_t coins, bool saveToCloud);
  void CollectButtonPressed() { CloseButtonPressed(); }

  Handle<Text> coinText;
  Handle<Text> balanceText;

  TEMPLATE_FIELDS(UIGotCoinsPopup, Component, coinText, balanceText, CollectButtonPressed, CloseButtonPressed)
};

}  // namespace tindlewick
