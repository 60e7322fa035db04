#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tindlewick {

/// What a stand-in shows where an outside SDK would take over the screen. It has a canvas of its own, outlasts a change
/// of scene, and keeps taps and the back key from the game.
class Placard : public Component {
 public:
  /// From the template "StandIns/<name>".
  static Placard& Show(const std::string& name);

  void Close();

  /// Above 0, it closes by itself after that many seconds, shown on the label and the bar.
  float countdownSeconds = 0;
  Handle<Text> countdownLabel;
  Handle<Slider> countdownBar;

  /// Before `onClosed`, when the countdown has run out.
  Action onCountedDown;
  Action onClosed;

 protected:
  void OnCreate() override;

 private:
  Routine CountDown();

  TEMPLATE_FIELDS(Placard, Component, countdownSeconds, countdownLabel, countdownBar, Close)
};

}  // namespace tindlewick
