#pragma once

#include "framework/screens/UITypeDefine.h"
#include "frontend/common/PopupUICtrl.h"

namespace tindlewick {

class GameChargeUICtrl_Base : public PopupUICtrl {
 protected:
  GameChargeUICtrl_Base() : PopupUICtrl(UITypeDefine::GameChargeUI) {}

  void FindObjs() override {
    Bind(tipText, "Content/Background/TipText");
    Bind(close, "Content/Close");
    Bind(watchVideo, "Content/WatchVideo");
    Bind(goodsLists, "Content/GoodsLists");
  }
  void InitUIEvent() override {
    close->onClick.Add(this, &GameChargeUICtrl_Base::OnCloseClick);
    watchVideo->onClick.Add(this, &GameChargeUICtrl_Base::OnWatchVideoClick);
  }
  virtual void OnWatchVideoClick() {}

  Handle<Text> tipText;
  Handle<Button> close, watchVideo;
  Handle<Node> goodsLists;
};

/// The coin shop: six packs, each granted at a press, and a rewarded video.
class ListChargeUICtrl : public GameChargeUICtrl_Base {
 public:
  // The kinds of goods.
  static constexpr int CoinType = 1;
  static constexpr int DimaonType = 2;
  using GrantCallback = Delegate<void(int kind, int amount)>;

  /// The callback runs for every pack that is taken.
  static void Show(GrantCallback callback = {});

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnWatchVideoClick() override;

 private:
  void TakePack(int coins);

  GrantCallback onGrant_;
  /// Watches for a video to be loaded.
  bool isCheckVideo = true;
};

}  // namespace tindlewick
