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
  m_Camera->orthographicSize = m_CameraOldorthographicSize * std::max(1.0f, reference / aspect);
}

}  // namespace tindlewick
