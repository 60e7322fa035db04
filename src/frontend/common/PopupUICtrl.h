#pragma once

#include "framework/resources/GameAsset.h"
#include "frontend/common/UIBinding.h"

namespace tindlewick {

/// How long a popup stays after it has begun to close.
inline constexpr float kPopupCloseSeconds = 0.5f;

/// A screen of the UI manager whose "Content" opens and closes with a short motion: by default its own clip.
class PopupUICtrl : public UIBinding {
 public:
  /// Closes it in half a second and then runs `then`, which must not need the popup. Only the first call counts.
  void CloseUI(Action then = {});
  bool IsOpen() const;

 protected:
  explicit PopupUICtrl(const GameAsset& screen) : screen_(screen) {}

  void OnCreate() override;
  virtual void PlayOpening();
  virtual void PlayClosing();
  /// For a popup that moves its content by tweens, and so has no clip to do it.
  void FadeDimmer(float from, float to) const;
  virtual void OnCloseClick() { CloseUI(); }

  Handle<Node> content;

 private:
  GameAsset screen_;
};

}  // namespace tindlewick
