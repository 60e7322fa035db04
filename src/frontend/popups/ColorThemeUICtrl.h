/*
 * Binds the nodes of the card back popup and declares the class that fills its list, in which
 * positions count from 0 while the stored choice counts from 1.
 */
#pragma once

#include "framework/screens/UITypeDefine.h"
#include "frontend/common/PopupUICtrl.h"
#include "frontend/common/StoredChoices.h"

namespace tindlewick {

class ColorThemeUICtrl_Base : public PopupUICtrl {
 protected:
  ColorThemeUICtrl_Base() : PopupUICtrl(UITypeDefine::ColorThemeUI) {}

  void FindObjs() override {
    Bind(close, "Content/Close");
    Bind(back, "Content/Back");
    Bind(pokerItem, "Content/PokerItem");
    Bind(pokerList, "Content/PokerList");
  }
  void InitUIEvent() override {
    close->onClick.Add(this, &ColorThemeUICtrl_Base::OnCloseClick);
    back->onClick.Add(this, &ColorThemeUICtrl_Base::OnCloseClick);
  }

  Handle<Button> close, back;
  // The first is the template that is copied once per back, the second the parent of the copies.
  Handle<Node> pokerItem, pokerList;
};

/// Chooses the card back.
class ColorThemeUICtrl : public ColorThemeUICtrl_Base {
 public:
  static constexpr int MaxPokerBackCount = StoredChoices::kPokerBackCount;

  /// From 0.
  void OnSelectPokerBack(int index);

 protected:
  void OnStart() override;

 private:
  // Matches items by sibling index, so the list may hold nothing but the backs, in order.
  void MarkChosenBack() const;
};

}  // namespace tindlewick
