#pragma once

#include "engine/ui/Graphic.h"
#include "helpers/CTuple.h"

namespace tindlewick {

/// Tints every graphic on and below its node, and gives them back the colours that they had when it was created.
class ColorGroup : public Component {
 public:
  /// Tints through the group on the node; one that has none gets one only when `isAdd`.
  static void SetColorGroup(Node* obj, Color color, bool isAdd = false);

  void SetColor(Color color);
  void ResetColor();

 protected:
  void OnCreate() override { Remember(); }

 private:
  void Remember();

  std::vector<CTuple<Handle<Graphic>, Color>> allGraphics;
};

}  // namespace tindlewick
