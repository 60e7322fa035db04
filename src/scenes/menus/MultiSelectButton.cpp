#include "scenes/menus/MultiSelectButton.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Groups.h"

namespace tindlewick {

void MultiSelectButton::Show() {
  GetNode()->SetActive(true);
  Tweens::Stop(this);
  CanvasGroup* group = GetNode()->Get<CanvasGroup>();
  if (!group) group = GetNode()->Add<CanvasGroup>();
  group->alpha = 0;
  // The fade belongs to the button, so that stopping the button's motions stops it too.
  Tweens::Value(this, 0, 1, kFadeSeconds, [group](float alpha) { group->alpha = alpha; }).SetEase(Ease::Linear);
}

void MultiSelectButton::Hide() {
  Tweens::Stop(this);
  GetNode()->SetActive(false);
}

}  // namespace tindlewick
