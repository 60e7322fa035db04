#pragma once

#include "scenes/game/TableOffers.h"

namespace tindlewick {

/// The tables' view of the coin gift, the pack offers and the cloud save.
class SceneOffers final : public TableOffers {
 public:
  /// Plugs in the game's own, unless something else already is.
  static void PlugIn();

  int GiftRemainingSeconds() override;
  int ActivePackQuantity() override;
  void ActivatePack(std::string_view packKey) override;
  void SaveDataToCloud() override;
};

}  // namespace tindlewick
