/*
 * Keeps isOn and the two optional nodes in step, while a press only makes a sound, and that only
 * where a sound manager exists.
 */
#include "widgets/controls/SimpleToggle.h"

#include "framework/sound/OldSoundManager.h"

namespace tindlewick {

void SimpleToggle::toggle(bool onoff) {
  isOn = onoff;
  if (onObject) onObject->SetActive(isOn);
  if (offObject) offObject->SetActive(!isOn);
}

void SimpleToggle::TogglePressed() {
  OldSoundManager* const sounds = OldSoundManager::instance();
  if (!isOn && sounds) sounds->PlaySound(OldSoundManager::kButtonSound, false);
}

}  // namespace tindlewick
