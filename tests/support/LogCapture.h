#pragma once

#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace tindlewick {

/// Keeps what the log stream tells while it exists.
class LogCapture : public Trackable {
 public:
  struct Line {
    std::string message;
    std::string stackTrace;
    LogType type;
  };

  LogCapture() { Log::Stream().Add(this, &LogCapture::Keep); }

  std::vector<Line> lines;

 private:
  void Keep(const std::string& message, const std::string& stackTrace, LogType type) {
    lines.push_back({message, stackTrace, type});
  }
};

}  // namespace tindlewick
