#include "widgets/fitting/CameraTest.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace tindlewick {

void CameraTest::OnStart() {
  m_Camera = GetNode()->Get<Camera>();
  if (m_Camera) m_CameraOldorthographicSize = m_Camera->orthographicSize;
}

void CameraTest::OnUpdate() {
  const Vec2 screen = Engine::I().ScreenSize();
  if (!m_Camera || std::exchange(oldScreenSize_, screen) == screen) return;
  const float aspect = screen.x / screen.y;
  const float reference = m_RefenceWidth / m_RefenceHeight;
  // A camera of size 0 shows half the screen's height above its middle; widening starts from that.
  const float size = m_CameraOldorthographicSize > 0 ? m_CameraOldorthographicSize : screen.y / 2;
  m_Camera->orthographicSize = size * std::max(1.0f, reference / aspect);
}

}  // namespace tindlewick
