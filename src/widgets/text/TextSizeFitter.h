#pragma once

#include "engine/ui/Text.h"

namespace tindlewick {

/// Keeps its node as wide as the text of the node's label.
class TextSizeFitter : public Component {
 public:
  void SetSize() { GetNode()->SetSize({GetNode()->Require<Text>()->PreferredWidth() + offsetY, GetNode()->Size().y}); }

  /// Extra width; the start sets it to 0.
  float offsetY = 0;

 protected:
  void OnStart() override {
    offsetY = 0;
    SetSize();
  }
  void OnUpdate() override { SetSize(); }
};

}  // namespace tindlewick
