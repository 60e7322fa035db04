/*
 * Looks up the light and the node's own animation after the base class has found its parts; a
 * missing light or back image is skipped.
 */
#include "poker/views/TexasPukerCtrl.h"

namespace tindlewick {

void TexasPukerCtrl::ChildAwake() {
  _light = GetNode()->Find("Light");
  _pukerRotationAnimation = GetNode()->Get<Animation>();
}

void TexasPukerCtrl::ChangeBackSprite(const Sprite& sprite) {
  if (Back) Back->sprite = sprite;
}

void TexasPukerCtrl::ShowLight(bool isShow) {
  if (_light) _light->SetActive(isShow);
}

}  // namespace tindlewick
