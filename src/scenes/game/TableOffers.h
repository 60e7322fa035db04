#pragma once

#include <string_view>

namespace tindlewick {

/// What the tables need of the coin gift, the pack offers and the cloud save, which live beside the shop. That side
/// plugs itself in with `Plug`; until it does, no gift is ever ready, no pack is offered and nothing goes to the cloud.
class TableOffers {
 public:
  static TableOffers* Plugged() { return plugged_; }
  /// Null unplugs. The object must outlive its plugging.
  static void Plug(TableOffers* offers) { plugged_ = offers; }

  /// 0 once the free coin gift can be collected.
  virtual int GiftRemainingSeconds() = 0;
  /// Of the three packs, those whose offer runs.
  virtual int ActivePackQuantity() = 0;
  /// Starts the offer of the pack whose start is stored under that key.
  virtual void ActivatePack(std::string_view packKey) = 0;
  /// Asks for the balance to be saved to the cloud, which does nothing unless the player has logged in there.
  virtual void SaveDataToCloud() = 0;

 protected:
  ~TableOffers() = default;

 private:
  static inline TableOffers* plugged_ = nullptr;
};

}  // namespace tindlewick
