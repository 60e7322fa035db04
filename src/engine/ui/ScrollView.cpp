/*
 * Moves the content by finger, wheel or inertia. Drag events set its position directly, while
 * OnLateUpdate measures the speed of a held content and lets Glide carry it on once released.
 * WayBack supplies the edge rule for all of these: a drag gives way by part of it, the wheel obeys
 * it at once, and Glide eases along it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"

namespace tindlewick {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kSlowestGlide = 4;
constexpr float kReturnRate = 12;
/// Beyond the edge the content gives way by this share of the finger's move.
constexpr float kEdgeResistance = 0.65f;
constexpr float kUnitsPerNotch = 80;
constexpr float kCloseEnough = 0.5f;

}  // namespace

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content || !event.IsPrimary()) return;
  isDragging_ = true;
  velocity = Vec2(0);
  // Taken from where the pointer was before this event's move, so that the first stretch of the
  // drag is not lost.
  grip_ = content->anchoredPosition - GetNode()->ToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!isDragging_ || !event.IsPrimary()) return;
  Vec2& position = content->anchoredPosition;
  position += (grip_ + GetNode()->ToLocal(event.position) - position) * Axes();
  // A finger 100 past the edge leaves the content 35 past it. The position is taken afresh from
  // the grip each time, so the resistance does not add up.
  position += WayBack() * kEdgeResistance;
}

void ScrollView::OnEndDrag(const PointerEvent& event) { isDragging_ &= !event.IsPrimary(); }

void ScrollView::OnWheel(Vec2 notches) {
  if (!content) return;
  const Vec2 move = vertical ? -notches : Vec2(notches.y - notches.x, 0);
  content->anchoredPosition += move * kUnitsPerNotch * Axes();
  content->anchoredPosition += WayBack();
  velocity = Vec2(0);
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (isDragging_) {
    velocity = Lerp(velocity, (content->anchoredPosition - lastPosition_) / seconds, 0.5f);
  } else {
    Glide(seconds);
  }
  // The last position is replaced only after the speed above has been measured against it.
  if (std::exchange(lastPosition_, content->anchoredPosition) != content->anchoredPosition)
    onValueChanged(lastPosition_);
}

void ScrollView::Glide(float seconds) {
  const Vec2 wayBack = WayBack();
  velocity *= std::pow(kSpeedLeftAfterASecond, seconds);
  for (int axis = 0; axis < 2; ++axis) {
    if (wayBack[axis] != 0 || std::abs(velocity[axis]) < kSlowestGlide) velocity[axis] = 0;
  }
  content->anchoredPosition +=
      velocity * seconds + wayBack * (Length(wayBack) < kCloseEnough ? 1 : ReturnShare(seconds));
}

// Exponential, so the frame rate does not matter: two steps of 1/60 second cover the same share as
// one of 1/30.
float ScrollView::ReturnShare(float seconds) { return 1 - std::exp(-kReturnRate * seconds); }

Vec2 ScrollView::WayBack() const {
  const Rect view = GetNode()->LocalRect();
  const Rect own = content->LocalRect();
  const Vec2 upperLeft = content->LocalPosition() + Vec2(own.min.x, own.max.y);
  // Content 300 high in a view of 200 may rise by 100; content smaller than the view has nothing
  // to spare and is held at the upper left.
  const Vec2 spare(std::max(own.Size().x - view.Size().x, 0.0f), std::max(own.Size().y - view.Size().y, 0.0f));
  const Vec2 allowed(std::clamp(upperLeft.x, view.min.x - spare.x, view.min.x),
                     std::clamp(upperLeft.y, view.max.y, view.max.y + spare.y));
  return (allowed - upperLeft) * Axes();
}

}  // namespace tindlewick
