/*
 * Runs the popups that open over a table, from the choice of a credit's worth to the request for a
 * rating. They look the table up in the scene when they need it and keep no pointer to it. The
 * ways to the shop open it first and close their own popup afterwards. The rating popup also keeps
 * a step between presses, which Show sets back to the first question.
 */
#include "scenes/popups/TablePopups.h"

#include <stdexcept>

#include "data/CoinBalance.h"
#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "scenes/CreditText.h"
#include "scenes/SceneSound.h"
#include "scenes/game/TableCore.h"
#include "scenes/popups/InScene.h"
#include "scenes/popups/UINoticePopup.h"
#include "scenes/popups/UIOptionPopup.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/platform/MGF.h"
#include "services/tools/HapticFeedbackController.h"
#include "widgets/controls/ButtonTextFader.h"

namespace tindlewick {
namespace {

void Haptic(HapticFeedbackController::FeedbackType type) {
  if (HapticFeedbackController* haptics = HapticFeedbackController::instance()) haptics->Trigger(type);
}

/// The shop, with the table's refresh; outside a game scene nothing.
void OpenShopForTable(UIShopPopup* shop) {
  // The shop gets the table's BetChanged as its refresh, not the callback of the popup that leads
  // there.
  TableCore* table = FindTable();
  if (table && shop) shop->Show({table, &TableCore::BetChanged});
}

}  // namespace

TableCore* FindTable() {
  for (const char* name : {"GameCore", "GameCoreMulti"}) {
    if (Node* node = World::I().FindNode(name)) {
      // A node of the first name without a TableCore does not end the search; the second name is
      // still tried.
      if (TableCore* table = node->Get<TableCore>()) return table;
    }
  }
  return nullptr;
}

// The credits.

void UICreditsPopup::Show(Action updateCash_) {
  ScenePopup::Show(std::move(updateCash_));
  creditsText->text = CreditValueText(TableCore::CoinsPerBet());
  const std::int64_t coins = CoinBalance::Get();
  for (std::size_t i = 0; i < creditButtons.size(); ++i) {
    // A balance equal to the value is enough: with 500 coins, 500 can be chosen and 1,000 cannot.
    // The lookup throws when there are fewer values than buttons.
    const bool affordable = coins >= coinValues.at(i);
    if (ButtonTextFader* fader = creditButtons[i]->GetNode()->Get<ButtonTextFader>()) {
      fader->SetInteractible(affordable);
    } else {
      creditButtons[i]->interactable = affordable;
    }
  }
}

void UICreditsPopup::CreditsButtonPressed(int coins) {
  SceneSound::Button();
  if (TableCore* table = FindTable()) table->ChangeCoinsPerBet(coins);
  Hide();
}

void UICreditsPopup::GetMoreCoinsButtonPressed() {
  SceneSound::Button();
  OpenShopForTable(InScene(shopPopup));
  Hide();
}

// Too few coins.

void UINoCreditsPopup::Show(Action updateCash_) {
  ScenePopup::Show(std::move(updateCash_));
  MGF::analytics.TrackEvent(AnalyticsHandlerAdjust::NOT_ENOUGH_CREDITS_POPUP);
}

void UINoCreditsPopup::GetMoreCoinsButtonPressed() {
  SceneSound::Button();
  OpenShopForTable(InScene(shopPopup));
  Hide();
}

// The gift.

void UIBonusPopup::Show(Action updateCash_) {
  ScenePopup::Show(std::move(updateCash_));
  Haptic(HapticFeedbackController::FeedbackType::ImpactLight);
}

void UIBonusPopup::CollectButtonPressed() {
  SceneSound::Button();
  if (UIShopPopup* shop = InScene(shopPopup)) shop->Show(updateCash);
  Hide();
}

// Rating.

void UIRateUsPopup::Show(Action updateCash_) {
  ScenePopup::Show(std::move(updateCash_));
  // Hide switches the button holder off and the popup is reused in place, so Show must bring back
  // the holder, the first text and the labels.
  SetActive(ButtonHolder, true);
  step = 0;
  SetActive(TextBox1, true);
  SetActive(TextBox2, false);
  SetActive(TextBox3, false);
  NoButtonText->text = "NOT REALLY";
  YesButtonText->text = "YES!";
}

void UIRateUsPopup::YesButtonPressed() {
  SceneSound::Button();
  // The same button answers both questions: at step 0 it moves on, at step 1 it opens the store
  // page and closes the popup.
  if (step == 0) {
    MGF::analytics.TrackEvent(AnalyticsHandlerAdjust::REVIEW_ENJOYING_YES);
    return NextStep();
  }
  SceneLinks::Open(MGF::platformString.GetString("storeURL"));
  Hide();
}

void UIRateUsPopup::NextStep() {
  ++step;
  SetActive(TextBox1, false);
  SetActive(TextBox2, true);
  NoButtonText->text = "NO, THANKS";
  YesButtonText->text = "YES, SURE";
}

void UIRateUsPopup::NoButtonPressed() {
  SceneSound::Button();
  // Only a no to the first question is tracked; a later one just closes the popup.
  if (step == 0) MGF::analytics.TrackEvent(AnalyticsHandlerAdjust::REVIEW_ENJOYING_NOT_REALLY);
  Hide();
}

void UIRateUsPopup::Hide() {
  ScenePopup::Hide();
  SetActive(ButtonHolder, false);
}

void UIRateUsPopup::NextStepForiOSReviewPopup() {
  ++step;
  SetActive(TextBox1, false);
  SetActive(TextBox3, true);
  NoButtonText->text = "CLOSE";
  YesButtonText->text = "RATE US";
}

void UIRateUsPopup::SendEmail() {
  SceneLinks::Open("mailto:" + Engine::I().GetSettings().Text("links.supportEmail") + "?subject=" +
                   UIOptionPopup::MyEscapeURL("Tindlewick Feedback") + "&body=" + UIOptionPopup::MyEscapeURL(""));
}

}  // namespace tindlewick
