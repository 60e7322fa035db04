#pragma once

#include <gmock/gmock.h>

#include "engine/platform/StoredSettings.h"
#include "support/Driver.h"
#include "support/OwnProcess.h"

namespace tindlewick {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline std::string OnPlatform(const std::string& platform) { return R"({"app": {"platform": ")" + platform + "\"}}"; }

/// Steps until the condition holds, and tells how many frames that took.
inline int FramesUntil(Driver& app, const std::function<bool()>& condition) {
  int frames = -1;
  app.WaitUntil([&] { return ++frames, condition(); });
  return frames;
}

}  // namespace tindlewick
