/*
 * Plays a popup's opening and closing motions, and removes the screen once the closing one has had
 * its time.
 */
#include "frontend/common/PopupUICtrl.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Groups.h"
#include "framework/SchudleManger.h"
#include "framework/extensions/EngineExtention.h"
#include "framework/screens/UIManager.h"
#include "widgets/animation/AnimationExtent.h"

namespace tindlewick {

void PopupUICtrl::CloseUI(Action then) {
  // On a popup that is no longer open, `then` is dropped too.
  if (!IsOpen()) return;
  // Keeps taps off the content while it moves out.
  content->GetOrAdd<CanvasGroup>()->blocksRaycasts = false;
  PlayClosing();
  UIManager::I().DelayColse(screen_, kPopupCloseSeconds);
  SchudleManger::I().Schudle(std::move(then), kPopupCloseSeconds);
}

bool PopupUICtrl::IsOpen() const { return EngineExtention::GetUIIsOpen(GetNode()); }

void PopupUICtrl::OnCreate() {
  // Bound first, so that FindObjs and InitUIEvent of a derived popup can use it.
  Bind(content, "Content");
  UIBinding::OnCreate();
  PlayOpening();
}

void PopupUICtrl::PlayOpening() { AnimationExtent::OrderPlay(content->Get<Animation>()); }

void PopupUICtrl::PlayClosing() { AnimationExtent::ReserverPlay(content->Get<Animation>()); }

void PopupUICtrl::FadeDimmer(float from, float to) const {
  auto* const dimmer = GetNode()->Require("Dimmer")->GetOrAdd<CanvasGroup>();
  // Otherwise a fade still running would go on changing the same alpha.
  Tweens::Stop(dimmer);
  dimmer->alpha = from;
  Tweens::Fade(dimmer, to, kPopupCloseSeconds);
}

}  // namespace tindlewick
