#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/popups/ClosingPopup.h"
#include "scenes/popups/UIShopPopup.h"

namespace tindlewick {

class TableCore;

/// The table of this scene: the node "GameCore", else "GameCoreMulti"; null outside the game scenes.
TableCore* FindTable();

/// The choice of what one credit is worth. A value is offered only while the balance covers it.
class UICreditsPopup : public ClosingPopup {
 public:
  void Show(Action updateCash = {}) override;
  void CreditsButtonPressed(int coins);
  void GetMoreCoinsButtonPressed();

  std::vector<Handle<Button>> creditButtons;
  /// The coins of a credit for each of `creditButtons`, in the same order.
  std::vector<int> coinValues;
  Handle<Text> creditsText;
  Handle<UIShopPopup> shopPopup;

  TEMPLATE_FIELDS(UICreditsPopup, Component, creditButtons, coinValues, creditsText, shopPopup, CreditsButtonPressed,
                  GetMoreCoinsButtonPressed, CloseButtonPressed)
};

/// The balance does not cover the bet.
class UINoCreditsPopup : public ClosingPopup {
 public:
  void Show(Action updateCash = {}) override;
  void GetMoreCoinsButtonPressed();

  Handle<UIShopPopup> shopPopup;

  TEMPLATE_FIELDS(UINoCreditsPopup, Component, shopPopup, GetMoreCoinsButtonPressed, CloseButtonPressed)
};

/// The coin gift is ready: its button leads to the shop, where it is collected.
class UIBonusPopup : public ClosingPopup {
 public:
  void Show(Action updateCash = {}) override;
  void CollectButtonPressed();

  Handle<UIShopPopup> shopPopup;

  TEMPLATE_FIELDS(UIBonusPopup, Component, shopPopup, CollectButtonPressed, CloseButtonPressed)
};

/// Two questions: whether the player enjoys the game, and then whether to rate it. The back key closes it without an
/// answer.
class UIRateUsPopup : public ClosingPopup {
 public:
  void Show(Action updateCash = {}) override;
  void Hide() override;
  void YesButtonPressed();
  void NoButtonPressed();
  void NextStep();
  void NextStepForiOSReviewPopup();
  void SendEmail();

  Handle<Node> ButtonHolder;
  Handle<Node> TextBox1;
  Handle<Node> TextBox2;
  Handle<Node> TextBox3;
  Handle<Text> NoButtonText;
  Handle<Text> YesButtonText;
  int step = 0;

  TEMPLATE_FIELDS(UIRateUsPopup, Component, ButtonHolder, TextBox1, TextBox2, TextBox3, NoButtonText, YesButtonText,
                  YesButtonPressed, NoButtonPressed)
};

}  // namespace tindlewick
