/*
 * Answers the tables' offer calls by passing them on to CoinGift, PackHandler and the cloud save.
 */
#include "scenes/offers/SceneOffers.h"

#include "data/cloud/PlayFabHandler.h"
#include "scenes/offers/CoinGift.h"
#include "scenes/offers/PackHandler.h"

namespace tindlewick {

void SceneOffers::PlugIn() {
  // Static, so that the address given to Plug stays valid after this call. Later calls find
  // something plugged in and change nothing.
  static SceneOffers offers;
  if (!Plugged()) Plug(&offers);
}

int SceneOffers::GiftRemainingSeconds() { return CoinGift::GetInstance().GetRemainingSeconds(); }

int SceneOffers::ActivePackQuantity() { return PackHandler::GetActivePackQuantity(); }

void SceneOffers::ActivatePack(std::string_view packKey) {
  if (packKey == PackHandler::kPacks[1].key) return PackHandler::ActivateExpertPack();
  if (packKey == PackHandler::kPacks[2].key) return PackHandler::ActivateHighrollerPack();
  // The starter key and any unknown key both end here, which matches the fallback of
  // PackHandler::Find.
  PackHandler::ActivateStarterPack();
}

void SceneOffers::SaveDataToCloud() {
  if (PlayFabHandler* cloud = PlayFabHandler::instance()) cloud->SaveDataToCloud();
}

}  // namespace tindlewick
