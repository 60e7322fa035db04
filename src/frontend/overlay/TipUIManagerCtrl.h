#pragma once

#include "frontend/common/UIBinding.h"
#include "frontend/overlay/MultipleFlyData.h"
#include "helpers/messages/HandlerTable.h"

namespace tindlewick {

class IconValueCtrl;

class TipManagerUICtrl_Base : public UIBinding {
 protected:
  void FindObjs() override;

  Handle<Node> waitTip, loading, mulitpFlyObjs, flyIconText, errorTip, handTip, tempObj, cloudEffect, tipCollect,
      saveNotice;
};

/// The layer above every screen, with small services for any caller: windows, waiting, things that fly, the collect
/// tip, a pointing hand, clouds, and the music's switch. Positions are points of the world; callbacks may be empty.
class TipUIManagerCtrl : public TipManagerUICtrl_Base {
 public:
  /// Made on first use.
  static TipUIManagerCtrl& I();
  static HandlerTable<TipUIManagerCtrl> Handlers();

  // One window at a time: a request is dropped while another is on show. Its callback runs when it has closed.

  enum class WindowType { Ask, Error, CancelAsk };
  void ShowAskWindow(const std::string& title, const std::string& content, Action clickYes = {}, Action clickNo = {});
  void ShowErrorTip(const std::string& content, Action clickYes = {}, const std::string& title = "Error");
  void ShowCancelAskWindow(const std::string& title, const std::string& content, Action clickYes = {},
                           Action clickNo = {}, Action clickClose = {});
  void ShowErrorTimeByType(WindowType type, const std::string& title, const std::string& content, Action clickYes = {},
                           Action clickNo = {}, Action clickClose = {});
  /// Closes the window on show when it has that title, and answers nothing: for news that is no longer true.
  void CloseErrorTip(const std::string& title);

  // Waiting. Unless hidden before, each hides itself after `witeTime` and calls back.

  void ShowWait(bool isShow, const std::string& tipText = {}, Action outTimeCallback = {}, float witeTime = 15);
  void ShowLoading(bool isShow, Action outTimeCallback = {}, float witeTime = 10);

  // Things that fly.

  void MultipleFlyObj(MultipleFlyData data);
  void MultipleFlyObj(FlyObjType type, Vec2 startPos, Vec2 endPos, int count, Action callback = {});
  void MultipleFlyObj(FlyObjType type, Vec2 startPos, Vec2 endPos, int count, MultipleFlyData::ObjectCallback perStart);
  void MultipleFlyObj(Node* flyTemplate, Vec2 startPos, Vec2 endPos, int count, Action callback = {});
  void MultipleFlyObjScale(Node* flyTemplate, Vec2 startPos, Vec2 endPos, int count, float endScale,
                           Action callback = {});
  void ShowFlyText(Vec2 pos, const std::string& text, float moveheight = 50);
  void ShowFlyIconText(Vec2 pos, const Sprite& icon, const std::string& text, float moveheight = 50,
                       const IconValueCtrl* flyTemplate = nullptr);

  // The collect tip grants nothing; its callback runs when the player has closed it.

  void ShowCollectTip(int count, Action callback = {}, const std::string& tile = "COINS RECEIVED");
  void ShowCollectTip(const std::string& title, int count, Action callback = {});
  /// An empty text keeps the one before.
  void ShowCollectTip(const std::string& title, const std::string& content, Action callback);
  void CloseCollectTip();

  // A line at the top that takes no touch: that progress is not saved, for as long as that lasts, and then for a
  // while that it is again.

  void ShowSaveNotice(bool failing);
  void HideSaveNotice();

  void ShowTipHand(Vec2 pos);
  void HiddenHandTip() { handTip->SetActive(false); }

  /// The clouds close over the screen, and part again.
  void SenceSwapAniShow(Action callback = {}) { PlaySenceSwapAni(false, false, std::move(callback)); }
  void SenceSwapAniHidden(Action callback = {}) { PlaySenceSwapAni(true, true, std::move(callback)); }
  void PlaySenceSwapAni(bool olderPlay, bool finishIsHidden, Action callback = {});

  void PlayMusic();
  void StopMusic();

 protected:
  void InitUIEvent() override;
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  static void CreateUI();

  void OnClickErrorTipButton(const char* eventKey);
  void ShowWaiting(Node* child, bool isShow, Action outTimeCallback, float witeTime);
  void Launch(const MultipleFlyData& data, int index);
  /// Plays the part's content backwards, then hides the part, unless it was opened again, and runs the callback.
  static void CloseAndCall(Node* part, Action callback);
  void OnGameMainStateChange(bool canPlay) { canPlay ? PlayMusic() : StopMusic(); }

  /// Rises with every showing of the save notice, which voids the time-outs armed before.
  int saveNoticeGeneration_ = 0;

  static inline Handle<TipUIManagerCtrl> _instance;
};

}  // namespace tindlewick
