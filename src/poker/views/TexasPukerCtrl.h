#pragma once

#include "engine/animation/Animation.h"
#include "poker/views/PokerCtrl.h"

namespace tindlewick {

/// A hold'em card: it can be selected and lit, and turns by a clip on its own node.
class TexasPukerCtrl : public PokerCtrl {
 public:
  bool selected() const { return _isSelect; }
  void SetSelect(bool isSelect) { _isSelect = isSelect; }

  /// These two throw on a node that has no animation.
  void ShowBack(float speed) { _pukerRotationAnimation->Play({}, -speed); }
  void ShowFace(float speed) { _pukerRotationAnimation->Play({}, speed); }

  void ChangeBackSprite(const Sprite& sprite);
  void ShowLight(bool isShow);

 protected:
  void ChildAwake() override;

 private:
  Handle<Animation> _pukerRotationAnimation;
  Handle<Node> _light;
  bool _isSelect = false;
};

}  // namespace tindlewick
