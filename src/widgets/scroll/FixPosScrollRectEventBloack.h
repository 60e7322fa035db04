#pragma once

#include "widgets/scroll/FixPosScrollRectCtrl.h"

namespace tindlewick {

/// Hands the drags on its node, an item say, to a FixPosScrollRectCtrl.
class FixPosScrollRectEventBloack : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override {
    if (fixPosScrollRectCtrl) fixPosScrollRectCtrl->OnBeginDrag(event);
  }
  void OnDrag(const PointerEvent& event) override {
    if (fixPosScrollRectCtrl) fixPosScrollRectCtrl->OnDrag(event);
  }
  void OnEndDrag(const PointerEvent& event) override {
    if (fixPosScrollRectCtrl) fixPosScrollRectCtrl->OnEndDrag(event);
  }

  Handle<FixPosScrollRectCtrl> fixPosScrollRectCtrl;

  TEMPLATE_FIELDS(FixPosScrollRectEventBloack, Component, fixPosScrollRectCtrl)
};

}  // namespace tindlewick
