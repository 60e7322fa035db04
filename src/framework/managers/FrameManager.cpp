#include "framework/managers/FrameManager.h"

#include "engine/scene/Time.h"

namespace tindlewick {

void FrameManager::OnUpdate() {
  _nowTime += Time::Delta();
  if (_nowTime < _cacultInterval) return;
  _nowTime = 0;
  _nowFrameRate = static_cast<int>((Time::FrameCount() - _lastFrameCount) / _cacultInterval);
  _lastFrameCount = Time::FrameCount();
}

}  // namespace tindlewick
