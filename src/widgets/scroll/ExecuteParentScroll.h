#pragma once

#include "engine/ui/ScrollView.h"

namespace tindlewick {

/// A scroll view that hands its drags to others, such as the view around it, who may hand them back.
class ExecuteParentScroll : public ScrollView {
 public:
  void OnBeginDrag(const PointerEvent& event) override { beginHandler(event); }
  void OnDrag(const PointerEvent& event) override { dragHandler(event); }
  void OnEndDrag(const PointerEvent& event) override { endDragHander(event); }

  // The view's own handling.

  void RealDragBegin(const PointerEvent& event) { ScrollView::OnBeginDrag(event); }
  void RealDrag(const PointerEvent& event) { ScrollView::OnDrag(event); }
  void RealDragEnd(const PointerEvent& event) { ScrollView::OnEndDrag(event); }

  Delegate<void(const PointerEvent&)> beginHandler;
  Delegate<void(const PointerEvent&)> dragHandler;
  Delegate<void(const PointerEvent&)> endDragHander;
};

}  // namespace tindlewick
