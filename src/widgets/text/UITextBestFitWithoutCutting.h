#pragma once

#include "engine/ui/Text.h"

namespace tindlewick {

/// Keeps a best-fit label to one line: whenever two would fit, the node becomes as high as the chosen font size.
class UITextBestFitWithoutCutting : public Component {
 protected:
  void OnStart() override { StartRoutine(LimitHeight(GetNode()->Require<Text>())); }

 private:
  Routine LimitHeight(Handle<Text> text) {
    co_await NextFrame();
    while (text) {
      const Vec2 size = GetNode()->Size();
      const float fontSize = text->ShownFontSize();
      if (size.y >= 2 * fontSize) GetNode()->SetSize({size.x, fontSize});
      co_await NextFrame();
    }
  }
};

}  // namespace tindlewick
