/*
 * Replaces the free glide of a scroll view with a slide to the resting place of one chosen page. A
 * drag, the wheel or a caller picks the page through GoToPage, which only records it and raises
 * onPageChange; Glide then moves the content there frame by frame and raises onPageChangeEnd on
 * arrival.
 */
#include "engine/ui/PagingView.h"

namespace tindlewick {
namespace {

/// A drag turns the page when it has gone this share of the way, counting the next moment of its swing.
constexpr float kTurningShare = 0.15f;
constexpr float kSwingSeconds = 0.15f;
constexpr float kCloseEnough = 2;

}  // namespace

PagingView::PagingView() {
  horizontal = true;
  vertical = false;
}

void PagingView::AddPage(Node* page) {
  page->SetParent(content);
  LayOutPages();
}

void PagingView::GoToPage(int page) {
  if (page < 0 || page >= PageCount() || std::exchange(page_, page) == page) return;
  isChanging_ = true;
  onPageChange(page);
}

void PagingView::JumpToPage(int page) {
  GoToPage(page);
  LayOutPages();
}

void PagingView::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  if (!content || !event.IsPrimary()) return;
  // In a view 400 wide the threshold is 60: a drag of -30 released at -300 a second counts as -75
  // and turns to the next page.
  const float moved = content->anchoredPosition.x + velocity.x * kSwingSeconds - RestingPlace();
  if (std::abs(moved) > kTurningShare * width_) GoToPage(page_ + (moved < 0 ? 1 : -1));
}

void PagingView::OnWheel(Vec2 notches) {
  // Further notches are ignored until the slide ends, so one spin does not skip through several
  // pages.
  if (!isChanging_ && notches.x != notches.y) GoToPage(page_ + (notches.x > notches.y ? 1 : -1));
}

void PagingView::Glide(float seconds) {
  if (GetNode()->Size().x != width_) LayOutPages();
  float& x = content->anchoredPosition.x;
  x += (RestingPlace() - x) * ReturnShare(seconds);
  if (std::abs(RestingPlace() - x) > kCloseEnough) return;
  x = RestingPlace();
  // The flag is cleared before the call, so a handler may start another page change.
  if (std::exchange(isChanging_, false)) onPageChangeEnd(page_);
}

void PagingView::LayOutPages() {
  if (!content) return;
  width_ = GetNode()->Size().x;
  const auto strip = [](float left, float width) {
    return Placement{{0, 0}, {0, 1}, {0, 0.5f}, {left, 0}, {width, 0}};
  };
  static_cast<Placement&>(*content) = strip(RestingPlace(), width_ * static_cast<float>(PageCount()));
  for (int page = 0; page < PageCount(); ++page) {
    static_cast<Placement&>(*content->Child(page)) = strip(width_ * static_cast<float>(page), width_);
  }
}

}  // namespace tindlewick
