/*
 * Announces coins that have already been booked and works the old balance out from the new one.
 */
#include "scenes/popups/UIGotCoinsPopup.h"

#include <fmt/core.h>

#include "data/CoinBalance.h"
#include "data/cloud/PlayFabHandler.h"
#include "framework/extensions/NumberExtention.h"
#include "helpers/MathHelper.h"
#include "scenes/SceneSound.h"
#include "services/tools/HapticFeedbackController.h"

namespace tindlewick {
namespace {

/// "2,000 Coins ($20.00)"
std::string Amount(std::int64_t coins) {
  return fmt::format("{} Coins ({})", NumberExtention::ToMoneyStr(coins), NumberExtention::ToCurrencyStr(coins));
}

}  // namespace

void UIGotCoinsPopup::Show(std::int64_t coins, bool saveToCloud) {
  // The popup's own callback is handed back in, as the base's default would be an empty one.
  ScenePopup::Show(updateCash);
  SceneSound::Play("win3");
  if (HapticFeedbackController* haptics = HapticFeedbackController::instance()) {
    haptics->Trigger(HapticFeedbackController::FeedbackType::SelectionChange);
  }
  const std::int64_t balance = CoinBalance::Get();
  coinText->text = "You just received " + Amount(coins) + ".";
  // With a balance of 5,000 and 2,000 coins received, the old balance reads 3,000. The saturating
  // addition keeps the result in range instead of overflowing.
  balanceText->text =
      "Old Balance: " + Amount(MathHelper::SaturatingAdd(balance, -coins)) + "\nNew Balance: " + Amount(balance);
  if (PlayFabHandler* cloud = saveToCloud ? PlayFabHandler::instance() : nullptr) cloud->SaveDataToCloud();
}

}  // namespace tindlewick
