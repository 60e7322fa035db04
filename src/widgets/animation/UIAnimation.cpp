/*
 * Flips through the child nodes by having one of them active at a time. Play starts again from the
 * first; OnUpdate then adds up time and steps once the interval is reached.
 */
#include "widgets/animation/UIAnimation.h"

#include "engine/scene/Time.h"

namespace tindlewick {

void UIAnimation::Play() {
  CollectFrames();
  // Hidden before the index goes back, or the old frame would stay visible beside the first.
  ShowCur(false);
  m_CurFrameIndex = 0;
  m_CanPlay = true;
  m_StartTime = 0;
  ShowCur(true);
}

void UIAnimation::Stop(bool isHiddenCur) {
  m_CanPlay = false;
  if (isHiddenCur) ShowCur(false);
}

void UIAnimation::HiddenCur(bool) { ShowCur(false); }

void UIAnimation::OnStart() {
  CollectFrames();
  if (isAutoPlay) Play();
}

void UIAnimation::OnUpdate() {
  if (!m_CanPlay) return;
  m_StartTime += Time::Delta();
  if (m_StartTime < m_TimeInterval) return;
  if (m_CurFrameIndex + 1 >= m_Children.size() && rounderFinish && !rounderFinish()) return Stop();
  ShowCur(false);
  ++m_CurFrameIndex;
  ShowCur(true);
  // Carries the excess over: at 0.06 with an interval of 0.05, 0.01 counts towards the next frame.
  m_StartTime -= m_TimeInterval;
}

void UIAnimation::CollectFrames() {
  if (!m_Children.empty()) return;
  for (Node* child : GetNode()->Children()) {
    child->SetActive(false);
    m_Children.emplace_back(child);
  }
}

void UIAnimation::ShowCur(bool show) {
  if (m_Children.empty()) return;
  if (Node* frame = m_Children[m_CurFrameIndex % m_Children.size()]) frame->SetActive(show);
}

}  // namespace tindlewick
