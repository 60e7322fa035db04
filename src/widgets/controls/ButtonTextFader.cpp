/*
 * Switches the button at once but fades its label, stopping the earlier tween first so that two
 * fades do not compete for the colour.
 */
#include "widgets/controls/ButtonTextFader.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"

namespace tindlewick {

void ButtonTextFader::SetInteractible(bool isInteractible) {
  GetNode()->Require<Button>()->interactable = isInteractible;
  if (!buttonText) return;
  Tweens::Stop(buttonText);
  Tweens::Tint(buttonText, isInteractible ? activeColor : inactiveColor, fadeDuration).SetEase(Ease::Linear);
}

}  // namespace tindlewick
