/*
 * Declares the bet popup: the base binds the parts and wires the buttons, the derived class fills
 * the list, animates the panel and reports the choice.
 */
#pragma once

#include "framework/screens/UITypeDefine.h"
#include "frontend/common/PopupUICtrl.h"

namespace tindlewick {

class BetSelectUICtrl_Base : public PopupUICtrl {
 protected:
  BetSelectUICtrl_Base() : PopupUICtrl(UITypeDefine::VPBetSelectUI) {}

  void FindObjs() override {
    Bind(_close, "Content/Close");
    Bind(_buy, "Content/Buy");
    Bind(_betList, "Content/BetList");
    // The pattern is itself a child of the list, so it serves as an item and counts towards the
    // number needed.
    Bind(_betItem, "Content/BetList/BetItem");
    // Outside Content, so it stays put while Content moves and scales.
    Bind(_contentStartPos, "ContentStartPos");
  }
  void InitUIEvent() override {
    _close->onClick.Add(this, &BetSelectUICtrl_Base::OnCloseClick);
    _buy->onClick.Add(this, &BetSelectUICtrl_Base::OnBuyClick);
  }
  virtual void OnBuyClick() {}

  Handle<Button> _close, _buy;
  Handle<Node> _betList, _betItem, _contentStartPos;
};

/// Chooses the table's coins per credit. It grows out of the button that opens it.
class BetSelectUICtrl : public BetSelectUICtrl_Base {
 public:
  static void Show();

 protected:
  void OnStart() override;
  void PlayOpening() override;
  void PlayClosing() override;
  void OnBuyClick() override;

 private:
  void UpdateButtons() const;
  void Choose(int bet);
};

}  // namespace tindlewick
