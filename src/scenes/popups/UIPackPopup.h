#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "scenes/popups/ClosingPopup.h"
#include "scenes/popups/UIGotCoinsPopup.h"

namespace tindlewick {

/// Offers one running pack, with its countdown.
class UIPackPopup : public ClosingPopup {
 public:
  using ClosingPopup::Show;
  /// A key of no pack leaves the texts as they are.
  void Show(const std::string& key, Action updateCash);
  void ShowFor(const std::string& subject, Action updateCash) override { Show(subject, std::move(updateCash)); }
  void UpdateTime();
  void GoButtonPressed();

  Handle<Text> headlineText;
  Handle<Text> baseCoinsText;
  Handle<Text> coinsText;
  Handle<Text> bonusText;
  Handle<Text> timerText;
  Handle<UIGotCoinsPopup> gotCoinsPopup;
  /// The key of the pack on show.
  std::string playFabID;

 protected:
  void OnCreate() override;
  void OnUpdate() override { UpdateTime(); }
  void OnLateUpdate() override;

  TEMPLATE_FIELDS(UIPackPopup, Component, headlineText, baseCoinsText, coinsText, bonusText, timerText, gotCoinsPopup,
                  GoButtonPressed, CloseButtonPressed)
};

/// A countdown tile of one pack offer: the first of its flags that is set chooses the pack.
class PackModule : public Component {
 public:
  Handle<Text> timerText;
  bool isStarterPack = false;
  bool isExpertPack = false;
  bool isHighrollerPack = false;
  std::string packPlayPrefID;

 protected:
  void OnStart() override;
  void OnUpdate() override;

  TEMPLATE_FIELDS(PackModule, Component, timerText, isStarterPack, isExpertPack, isHighrollerPack)
};

}  // namespace tindlewick
