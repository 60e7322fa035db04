/*
 * Runs the loading screen: ShowLoading opens it and stores the time limit, the condition and the
 * listener, then OnUpdate moves the bar until the time is up. A condition that comes true early
 * shortens the rest to one last stretch. DoLoadFinish then closes the screen and tells the
 * listeners after the same delay.
 */
#include "frontend/boot/LoadUICtrl.h"

#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/definitions/ProjectMessage.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UITypeDefine.h"
#include "frontend/common/PopupUICtrl.h"
#include "widgets/animation/AnimationExtent.h"

namespace tindlewick {
namespace {

constexpr float kLastStretchSeconds = 1;

}  // namespace

void LoadUICtrl::ShowLoading(float maxTime, Delegate<bool()> waitThing, Action callback) {
  // Captures copies, as the screen may be loaded after ShowLoading has returned.
  UIManager::I().OpenUI<LoadUICtrl>(UITypeDefine::LoadingUI, [=](Node* screen) {
    LoadUICtrl& loading = *screen->Require<LoadUICtrl>();
    loading.maxWaitTime = maxTime;
    loading.waitThing = waitThing;
    loading.onFinish.Add(callback);
  });
}

void LoadUICtrl::FindObjs() {
  Bind(m_Slider, "Content/Progress");
  Bind(m_ProgressText, "Content/ProgressText/Text");
}

void LoadUICtrl::OnCreate() {
  I = this;
  UIBinding::OnCreate();
  m_Slider->GetNode()->SetActive(true);
  m_ProgressText->GetNode()->Parent()->SetActive(true);
}

void LoadUICtrl::OnStart() {
  m_StartTime = Time::Now();
  // Read just once, so waitThing must be stored before this hook; an empty one is never called.
  m_IsCheckWaithThing = static_cast<bool>(waitThing);
}

void LoadUICtrl::OnUpdate() {
  if (!m_IsUpdate) return;
  const auto passed = static_cast<float>(Time::Now() - m_StartTime);
  // A limit of zero fills the bar at once instead of dividing by zero.
  m_Slider->SetValue(Lerp(m_StartValue, m_EndValue, maxWaitTime > 0 ? Clamp01(passed / maxWaitTime) : 1));
  m_ProgressText->text = "loading... " + std::to_string(static_cast<int>(std::ceil(m_Slider->Value() * 100))) + "%";

  if (passed > maxWaitTime) {
    m_IsUpdate = false;
    DoLoadFinish();
  } else if (m_IsCheckWaithThing && waitThing()) {
    m_IsCheckWaithThing = false;
    // Continues from where the bar stands: from 0.4 towards an end of 1, it shows 0.7 half a
    // second later.
    m_StartValue = m_Slider->Value();
    m_StartTime = Time::Now();
    maxWaitTime = kLastStretchSeconds;
  }
}

void LoadUICtrl::DoLoadFinish() {
  AnimationExtent::ReserverPlay(GetNode()->Find<Animation>("Content"));
  UIManager::I().DelayColse(UITypeDefine::LoadingUI, kPopupCloseSeconds);
  // Copies the listeners, because the screen that owns them may be gone when this runs.
  const Action announce = [listeners = onFinish] {
    MessageManger::SendMessage(ProjectMessage::LoadingShowFinish);
    listeners();
  };
  SchudleManger::I().Schudle(announce, kPopupCloseSeconds);
}

}  // namespace tindlewick
