#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "framework/sound/SoundType.h"

namespace tindlewick {

/// Gives every button and toggle on and below its node a sound.
class UISoundCtrl : public Component {
 public:
  /// Wires the subtree, but for `exceptObjs` and those with a UISoundCtrl of their own. Wiring twice sounds twice.
  void Init(Node* go);
  /// Plays one of the game's sounds by its name in SoundType.
  static void PlaySound(const std::string& name, bool isLoop = false, bool isStop = false);

  std::vector<Handle<Node>> exceptObjs;
  std::string backgroundSound{SoundType::background};
  /// Replaces all music by `backgroundSound` at the start.
  bool isAutoPlayBackGroundSound = false;
  /// Stops that music when it is destroyed.
  bool isAutoStopBackGroundSound = false;
  std::string buttonSound{SoundType::click};
  std::string toggleSound{SoundType::click};
  bool toggleIsOnlyOn = true;
  /// Wires its own node `delayInit` seconds after the start, by when the screen has built its rows.
  bool isAutoInit = true;
  float delayInit = 0.3f;
  /// Hooks the closing of the panel, which has no sound.
  bool playCloseSound = false;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnToggle(bool isOn);

  TEMPLATE_FIELDS(UISoundCtrl, Component, exceptObjs, backgroundSound, isAutoPlayBackGroundSound,
                  isAutoStopBackGroundSound, buttonSound, toggleSound, toggleIsOnlyOn, isAutoInit, delayInit,
                  playCloseSound)
};

}  // namespace tindlewick
