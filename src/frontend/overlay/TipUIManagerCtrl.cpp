/*
 * Runs the overlay that lies above the screens: question and error windows, waiting displays, the
 * save notice, flying objects, rising texts, the collect tip and the clouds of a scene change. I()
 * loads it at the first use. Callbacks and counters are attached to the nodes they belong to,
 * under the short keys below, which lets one helper serve several parts. Windows and the collect
 * tip open through Open and close through CloseAndCall, which share a mark for a closing in
 * progress, while the timers of notices and waiting displays compare a number taken when they were
 * armed.
 */
#include "frontend/overlay/TipUIManagerCtrl.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Groups.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/definitions/ProjectMessage.h"
#include "framework/extensions/AttachDataExtention.h"
#include "framework/extensions/EngineExtention.h"
#include "framework/extensions/NumberExtention.h"
#include "framework/resources/ResourceManager.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UITypeDefine.h"
#include "framework/sound/SoundType.h"
#include "frontend/common/PopupUICtrl.h"
#include "helpers/Describe.h"
#include "helpers/FunHelper.h"
#include "poker/PokerCF.h"
#include "services/common/PCF.h"
#include "widgets/animation/AnimationExtent.h"
#include "widgets/controls/IconValueCtrl.h"

namespace tindlewick {
namespace {

using AttachDataExtention::AddData;
using AttachDataExtention::GetData;

// What is kept on the overlay's parts.
constexpr const char* kOnYes = "cy";
constexpr const char* kOnNo = "cn";
constexpr const char* kOnClose = "cc";
constexpr const char* kOnCollected = "cb";
/// Rises with every hiding, which voids the time-outs armed before.
constexpr const char* kGeneration = "wti";

constexpr float kFlyScaleSeconds = 1;
constexpr float kRiseSeconds = 1.5f;
constexpr float kRiseFadeSeconds = 0.3f;
constexpr float kRiseFadeOutDelay = 1.2f;

/// Where the middle of the save notice lies, from the top right: beside a table's title, and on the level map beside
/// the tabs, under the top bar.
constexpr Vec2 kSaveNoticeAtTable{-184, -23};
constexpr Vec2 kSaveNoticeAtLevelMap{-277, -132};
/// Long enough to be read.
constexpr float kSavedAgainSeconds = 3;

void Open(Node* part) {
  part->SetActive(true);
  // Clears the mark of a closing in progress. If the part is reopened during that time, the
  // pending end of CloseAndCall finds the mark gone and leaves the part visible.
  EngineExtention::SetIsAnimation(part, false);
  AnimationExtent::OrderPlay(part->Find<Animation>("Content"));
}

}  // namespace

void TipManagerUICtrl_Base::FindObjs() {
  const Node& overlay = *GetNode();
  waitTip = overlay.Find("WaitTip");
  loading = overlay.Find("Loading");
  mulitpFlyObjs = overlay.Find("MulitpFlyObjs");
  flyIconText = overlay.Find("FlyIconText");
  errorTip = overlay.Find("ErrorTip");
  handTip = overlay.Find("HandTip");
  tempObj = overlay.Find("TempObj");
  cloudEffect = overlay.Find("CloudEffect");
  tipCollect = overlay.Find("TipCollect");
  saveNotice = overlay.Find("SaveNotice");
}

TipUIManagerCtrl& TipUIManagerCtrl::I() {
  if (!_instance) CreateUI();
  return *_instance;
}

void TipUIManagerCtrl::CreateUI() {
  const Handle<Node> overlay = ResourceManager::I().LoadAsset<Node>(UITypeDefine::GlobalTipUI, nullptr);
  overlay->SetParent(UIManager::UIRoot());
  // Takes the component the asset already carries, if there is one, so that the overlay doesn't
  // end up with two.
  _instance = overlay->GetOrAdd<TipUIManagerCtrl>();
}

HandlerTable<TipUIManagerCtrl> TipUIManagerCtrl::Handlers() {
  return {{&TipUIManagerCtrl::OnGameMainStateChange, ProjectMessage::PlayMusicSetChange}};
}

void TipUIManagerCtrl::InitUIEvent() {
  const std::pair<const char*, const char*> answers[] = {
      {"Content/Buttons/Yes", kOnYes}, {"Content/Buttons/No", kOnNo}, {"Content/CloseDisConnect", kOnClose}};
  for (const auto& answer : answers) {
    // The key is copied into the handler, since the loop's variable is gone by the time of a
    // click. It names the slot in which ShowErrorTimeByType leaves the matching answer.
    errorTip->Require<Button>(answer.first)->onClick.Add(this, [this, key = answer.second] {
      OnClickErrorTipButton(key);
    });
  }
  // Both buttons share one handler, so the callback of the tip runs whether the player collects or
  // just closes it.
  for (const char* button : {"Content/Close", "Content/Collect"}) {
    tipCollect->Require<Button>(button)->onClick.Add(this, &TipUIManagerCtrl::CloseCollectTip);
  }
}

void TipUIManagerCtrl::OnStart() { MessageManger::I().AddEvent(this); }

// The save notice.

void TipUIManagerCtrl::ShowSaveNotice(bool failing) {
  saveNotice->SetActive(true);
  saveNotice->Require("Failing")->SetActive(failing);
  saveNotice->Require("Saved")->SetActive(!failing);
  // Places the notice right away, so that it isn't seen for a moment where the previous screen had
  // it.
  OnLateUpdate();
  // Each call takes a new number, which disarms the timer of an earlier one. If "saved" took 1 and
  // "failing" then takes 2, the timer that holds 1 does nothing, and the failure stays up until it
  // is hidden or replaced.
  const int generation = ++saveNoticeGeneration_;
  if (failing) return;
  SchudleManger::I().Schudle({this,
                              [this, generation] {
                                if (generation == saveNoticeGeneration_) HideSaveNotice();
                              }},
                             kSavedAgainSeconds);
}

void TipUIManagerCtrl::HideSaveNotice() {
  // Raised here too, so that a timer still running has nothing left to do.
  ++saveNoticeGeneration_;
  saveNotice->SetActive(false);
}

// The level map's top bar fills the top of the screen; a table's title leaves room beside it.
void TipUIManagerCtrl::OnLateUpdate() {
  // Checked again in every frame, because the screen below can change while the notice is up.
  if (!saveNotice->IsActive()) return;
  const bool lobby = UIManager::I().NowMajorUIType() == GameMajorUIType::LevelMapUI;
  saveNotice->anchoredPosition = lobby ? kSaveNoticeAtLevelMap : kSaveNoticeAtTable;
}

// The window.

void TipUIManagerCtrl::ShowAskWindow(const std::string& title, const std::string& content, Action clickYes,
                                     Action clickNo) {
  ShowErrorTimeByType(WindowType::Ask, title, content, std::move(clickYes), std::move(clickNo));
}

void TipUIManagerCtrl::ShowErrorTip(const std::string& content, Action clickYes, const std::string& title) {
  ShowErrorTimeByType(WindowType::Error, title, content, std::move(clickYes));
}

void TipUIManagerCtrl::ShowCancelAskWindow(const std::string& title, const std::string& content, Action clickYes,
                                           Action clickNo, Action clickClose) {
  ShowErrorTimeByType(WindowType::CancelAsk, title, content, std::move(clickYes), std::move(clickNo),
                      std::move(clickClose));
}

void TipUIManagerCtrl::ShowErrorTimeByType(WindowType type, const std::string& title, const std::string& content,
                                           Action clickYes, Action clickNo, Action clickClose) {
  // One window at a time: a request made while another is open, or still closing, is dropped
  // together with its callbacks.
  if (errorTip->IsActive()) return;
  Open(errorTip);
  // All three slots are written, even with empty actions. Otherwise a window without a No or Close
  // answer would keep the one from the window before.
  AddData(errorTip, this, kOnYes, std::move(clickYes));
  AddData(errorTip, this, kOnNo, std::move(clickNo));
  AddData(errorTip, this, kOnClose, std::move(clickClose));
  errorTip->Require<Text>("Content/Title")->text = title;
  errorTip->Require<Text>("Content/TipInfo")->text = content;
  // An Error window has Yes alone, Ask adds No, and CancelAsk adds both No and the close button.
  errorTip->Require("Content/Buttons/No")->SetActive(type == WindowType::Ask || type == WindowType::CancelAsk);
  errorTip->Require("Content/CloseDisConnect")->SetActive(type == WindowType::CancelAsk);
}

void TipUIManagerCtrl::CloseErrorTip(const std::string& title) {
  // The title identifies the window, so a caller can't close one that another caller has opened
  // under a different title. The empty action means that none of the three answers is given.
  if (errorTip->IsActive() && errorTip->Require<Text>("Content/Title")->text == title) CloseAndCall(errorTip, {});
}

void TipUIManagerCtrl::OnClickErrorTipButton(const char* eventKey) {
  CloseAndCall(errorTip, GetData<Action>(errorTip, this, eventKey));
}

void TipUIManagerCtrl::CloseAndCall(Node* part, Action callback) {
  // A second press while it closes would answer twice, and hide whatever the first answer has opened.
  if (EngineExtention::IsAnimation(part)) return;
  // The mark stays set after the part is hidden, until Open clears it.
  EngineExtention::SetIsAnimation(part, true);
  AnimationExtent::ReserverPlay(part->Find<Animation>("Content"));
  const auto finish = [part, callback] {
    // Hidden before the callback runs, so an answer that opens the next question passes the check
    // for an active window in ShowErrorTimeByType. The callback also runs when the part was
    // reopened in the meantime and stays visible.
    if (EngineExtention::IsAnimation(part)) part->SetActive(false);
    callback();
  };
  SchudleManger::I().Schudle({part, finish}, kPopupCloseSeconds);
}

// Waiting.

void TipUIManagerCtrl::ShowWait(bool isShow, const std::string& tipText, Action outTimeCallback, float witeTime) {
  // Hiding leaves the text alone, so callers need not pass one then.
  if (isShow) waitTip->Require<Text>("Text")->text = tipText;
  ShowWaiting(waitTip, isShow, std::move(outTimeCallback), witeTime);
}

void TipUIManagerCtrl::ShowLoading(bool isShow, Action outTimeCallback, float witeTime) {
  ShowWaiting(loading, isShow, std::move(outTimeCallback), witeTime);
}

void TipUIManagerCtrl::ShowWaiting(Node* child, bool isShow, Action outTimeCallback, float witeTime) {
  child->SetActive(isShow);
  // A show remembers the current number and a hide raises it. Shown at 4 and then hidden, the part
  // stands at 5, and the time-out armed at 4 returns without hiding anything or calling back.
  const int generation = GetData<int>(child, this, kGeneration);
  if (!isShow) return AddData(child, this, kGeneration, generation + 1);
  const auto timeOut = [=, this] {
    if (GetData<int>(child, this, kGeneration) != generation) return;
    // Hidden before the callback, so a callback that shows the part again isn't undone.
    child->SetActive(false);
    outTimeCallback();
  };
  SchudleManger::I().Schudle({child, timeOut}, witeTime);
}

// Things that fly.

void TipUIManagerCtrl::MultipleFlyObj(MultipleFlyData data) {
  // The name of the enumerator is the name of the child: Coin looks for "Coin". When neither the
  // caller nor the overlay has a template, nothing flies and finish isn't called.
  if (!data.flyTemplate) data.flyTemplate = mulitpFlyObjs->Find(EnumName(data.flyType));
  if (!data.flyTemplate) return;
  Sequence& stream = Tweens::StartSequence(this);
  // A count of 20 with the default maximum of 7 launches seven objects, so the number shown need
  // not match the amount it stands for.
  for (int index = 0; index < std::min(data.count, data.maxCount); ++index) {
    // The launch runs later, so it carries its own copy of the data.
    stream.Call({this, [=, this] { Launch(data, index); }}).Pause(data.interval);
  }
  // With seven objects at the defaults, the intervals add up to 1.4 seconds and the last flight
  // adds 1, so finish comes after 2.4 seconds. The last object starts at 1.2 and lands at 2.2,
  // before that. A count of 0 still calls finish, after the time of one flight.
  stream.Pause(data.time).Call(data.finish);
}

void TipUIManagerCtrl::MultipleFlyObj(FlyObjType type, Vec2 startPos, Vec2 endPos, int count, Action callback) {
  MultipleFlyObj({.flyType = type, .count = count, .startPos = startPos, .endPos = endPos, .finish = callback});
}

void TipUIManagerCtrl::MultipleFlyObj(FlyObjType type, Vec2 startPos, Vec2 endPos, int count,
                                      MultipleFlyData::ObjectCallback perStart) {
  MultipleFlyObj({.flyType = type, .count = count, .startPos = startPos, .endPos = endPos, .perStart = perStart});
}

void TipUIManagerCtrl::MultipleFlyObj(Node* flyTemplate, Vec2 startPos, Vec2 endPos, int count, Action callback) {
  MultipleFlyObj(
      {.flyTemplate = flyTemplate, .count = count, .startPos = startPos, .endPos = endPos, .finish = callback});
}

void TipUIManagerCtrl::MultipleFlyObjScale(Node* flyTemplate, Vec2 startPos, Vec2 endPos, int count, float endScale,
                                           Action callback) {
  MultipleFlyObj({.flyTemplate = flyTemplate,
                  .count = count,
                  .startPos = startPos,
                  .endPos = endPos,
                  .perStart = [endScale](int, Node* object) { Tweens::Scale(object, endScale, kFlyScaleSeconds); },
                  .finish = callback});
}

void TipUIManagerCtrl::Launch(const MultipleFlyData& data, int index) {
  // A caller's template may have gone with its screen since the stream began.
  if (!data.flyTemplate) return;
  Node* const object = PCF::CreateObj(data.flyTemplate, tempObj, data.startPos, true);
  // Called before the flight begins, so the callback can still dress or scale the new object.
  data.perStart(index, object);
  Tweens::Move(object, data.endPos, data.time).OnComplete([data, index, object] {
    // The object is handed over before it is destroyed, so the callback can still use it. With
    // isDestroy off it stays under tempObj.
    data.perFinish(index, object);
    if (data.isDestroy) object->Destroy();
  });
}

void TipUIManagerCtrl::ShowFlyText(Vec2 pos, const std::string& text, float moveheight) {
  ShowFlyIconText(pos, {}, text, moveheight);
}

void TipUIManagerCtrl::ShowFlyIconText(Vec2 pos, const Sprite& icon, const std::string& text, float moveheight,
                                       const IconValueCtrl* flyTemplate) {
  Node* const note = PCF::CreateObj(flyTemplate ? flyTemplate->GetNode() : flyIconText.Get(), GetNode(), pos, true);
  // An empty sprite switches the icon off, which is how ShowFlyText gets a note of text alone.
  IconValueCtrl::SetActiveIcon(note, static_cast<bool>(icon));
  IconValueCtrl::SetIcon(note, icon);
  IconValueCtrl::SetValue(note, text);
  if (auto* group = note->Get<CanvasGroup>()) {
    group->alpha = 0;
    Tweens::Fade(group, 1, kRiseFadeSeconds);
    // The fade-out starts at 1.2 seconds and takes 0.3, so it ends at 1.5, just as the rise does
    // and the note is destroyed. The three times must be changed together. A template without a
    // CanvasGroup only rises.
    Tweens::Fade(group, 0, kRiseFadeSeconds).SetDelay(kRiseFadeOutDelay);
  }
  Tweens::LocalMoveY(note, note->LocalPosition().y + moveheight, kRiseSeconds)
      .SetEase(Ease::OutCirc)
      .OnComplete({note, &Node::Destroy});
}

// The collect tip.

void TipUIManagerCtrl::ShowCollectTip(int count, Action callback, const std::string& tile) {
  ShowCollectTip(tile, count, std::move(callback));
}

void TipUIManagerCtrl::ShowCollectTip(const std::string& title, int count, Action callback) {
  const std::string content = "GET YOUR <color=#FDE72A>" + NumberExtention::ToMoneyStr(count) + " FREE</color> COINS";
  ShowCollectTip(title, content, std::move(callback));
}

void TipUIManagerCtrl::ShowCollectTip(const std::string& title, const std::string& content, Action callback) {
  AddData(tipCollect, this, kOnCollected, std::move(callback));
  // An empty title or text leaves what the tip showed before, be it the layout's own or that of an
  // earlier call.
  if (!title.empty()) tipCollect->Require<Text>("Content/BackGround/Title")->text = title;
  if (!content.empty()) tipCollect->Require<Text>("Content/TipText")->text = content;
  Open(tipCollect);
}

void TipUIManagerCtrl::CloseCollectTip() {
  // The callback is fetched at the press, not at the end of the closing, so a tip shown in between
  // can store its own without replacing this one.
  CloseAndCall(tipCollect,
               [callback = GetData<Action>(tipCollect, this, kOnCollected)] { FunHelper::SafeInvoke(callback); });
}

// The rest.

void TipUIManagerCtrl::ShowTipHand(Vec2 pos) {
  handTip->SetActive(true);
  handTip->SetWorldPosition(pos);
  // Judged in the overlay's own space, where x is 0 at its origin. A target at 0 or to the right
  // of it gets LefetHand, one to the left RightHand.
  const bool isOnTheRight = GetNode()->ToLocal(pos).x >= 0;
  handTip->Require("LefetHand")->SetActive(isOnTheRight);
  handTip->Require("RightHand")->SetActive(!isOnTheRight);
}

void TipUIManagerCtrl::PlaySenceSwapAni(bool olderPlay, bool finishIsHidden, Action callback) {
  cloudEffect->SetActive(true);
  auto* const clouds = cloudEffect->Require<Animation>();
  olderPlay ? AnimationExtent::OrderPlay(clouds) : AnimationExtent::ReserverPlay(clouds);
  const auto finish = [=, this] {
    // Hidden before the callback, so that a callback which starts the next change of scene doesn't
    // have its clouds switched off again.
    if (finishIsHidden) cloudEffect->SetActive(false);
    callback();
  };
  // The wait is the length of the clip in either direction, so a clip of another length needs no
  // change here.
  SchudleManger::I().Schudle({this, finish}, clouds->FindClip()->length);
}

void TipUIManagerCtrl::PlayMusic() { PokerCF::PlayMusic(SoundType::background); }

void TipUIManagerCtrl::StopMusic() { PokerCF::StopMusic(SoundType::background); }

}  // namespace tindlewick
