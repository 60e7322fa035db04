#pragma once

#include "framework/singletons/SingleObject.h"

namespace tindlewick {

/// Counts the frames of each second.
class FrameManager : public SingleObject<FrameManager> {
 public:
  /// Calling it makes the component exist.
  void Init() {}
  /// 0 during the first second.
  int nowFrameRate() const { return _nowFrameRate; }

 protected:
  void OnUpdate() override;

 private:
  static constexpr int _cacultInterval = 1;

  int _nowFrameRate = 0;
  std::int64_t _lastFrameCount = 0;
  double _nowTime = 0;
};

}  // namespace tindlewick
