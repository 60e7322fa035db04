#pragma once

#include "engine/ui/ScrollView.h"

namespace tindlewick {

/// A horizontal scroll view that comes to rest on whole pages: the children of its content, each as large as the view.
class PagingView : public ScrollView {
 public:
  PagingView();

  /// Makes the node the last page.
  void AddPage(Node* page);
  int PageCount() const { return content ? content->ChildCount() : 0; }
  /// From 0; while it slides, the page that it is heading for.
  int CurrentPage() const { return page_; }
  /// Slides to the page. One that does not exist is ignored.
  void GoToPage(int page);
  /// The same without the slide.
  void JumpToPage(int page);

  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

  /// Told the new page as soon as it is chosen, and when the view has come to rest on it.
  BoundEvent<int> onPageChange;
  BoundEvent<int> onPageChangeEnd;

 protected:
  void OnStart() override { LayOutPages(); }
  void Glide(float seconds) override;

 private:
  void LayOutPages();
  float RestingPlace() const { return -width_ * static_cast<float>(page_); }

  int page_ = 0;
  float width_ = 0;
  bool isChanging_ = false;

  TEMPLATE_FIELDS(PagingView, ScrollView, onPageChange, onPageChangeEnd)
};

}  // namespace tindlewick
