/*
 * Computes the colour from the time since m_StartTime instead of adding steps, so the frame rate
 * doesn't change the length of a blend. OnStart records the image and its first colour for Cover,
 * and OnUpdate blends and then acts on the loop type.
 */
#include "widgets/animation/ColorAnimation.h"

#include "engine/scene/Time.h"

namespace tindlewick {

void ColorAnimation::ColorTo(Node* target, Color color, float time, LoopType loopType) {
  if (target && time > 0) target->GetOrAdd<ColorAnimation>()->SetInfor(color, time, loopType);
}

void ColorAnimation::Destroy(Node* target, bool isCover) {
  ColorAnimation* const animation = target ? target->Get<ColorAnimation>() : nullptr;
  if (!animation) return;
  if (isCover) animation->Cover();
  // At once, or this frame's update would paint over the restored colour.
  animation->DestroyNow();
}

// Keeps startColor and m_StartTime, so the new values apply to the time already elapsed: 1 second
// into a blend, a new time of 4 goes on from a quarter.
void ColorAnimation::SetInfor(Color color, float seconds, LoopType loop) {
  endColor = color;
  time = seconds;
  loopType = loop;
}

void ColorAnimation::Cover() {
  if (m_Image) m_Image->color = m_ImageColor;
}

void ColorAnimation::OnStart() {
  m_Image = GetNode()->Get<Image>();
  if (!m_Image) return DestroyNow();
  m_StartTime = Time::Now();
  m_ImageColor = m_Image->color;
}

void ColorAnimation::OnUpdate() {
  const auto elapsed = static_cast<float>(Time::Now() - m_StartTime);
  // Testing for arrival first also keeps a time of 0 out of the division.
  const bool hasArrived = elapsed >= time || startColor == endColor;
  m_Image->color = hasArrived ? endColor : Lerp(startColor, endColor, elapsed / time);
  if (!hasArrived) return;
  m_StartTime = Time::Now();
  switch (loopType) {
    case LoopType::PingPong: std::swap(startColor, endColor); break;
    // Replaces the end colour within the same update, so that colour isn't shown at the wrap.
    case LoopType::Reset: m_Image->color = startColor; break;
    case LoopType::None: DestroyNow(); break;
  }
}

}  // namespace tindlewick
