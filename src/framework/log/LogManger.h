#pragma once

#include <memory>
#include <string>

#include "framework/log/MyLogLevel.h"
#include "framework/singletons/SingleObject.h"

namespace tindlewick {

class LogFile;

/// Keeps the log file, and prints on the main thread what other threads have to say.
class LogManger : public SingleObject<LogManger> {
 public:
  /// From now on, lines of the log stream of at least that level go to the file: every two seconds, and whenever the
  /// app saves.
  void Init(bool isLogToFile = true, MyLogLevel logLevel = MyLogLevel::Log);
  static std::string logFilePath();

  // Any thread may call these. The lines pass the print gates of Util later, 20 in a frame.

  static void Log(std::string text);
  static void LogWarning(std::string text);
  static void LogException(std::string text);
  static void LogException(const std::exception& exception);
  static void LogError(std::string text);

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool WriteLogToFile(float allPassTime, int callTimes);

  std::shared_ptr<LogFile> file_;
};

}  // namespace tindlewick
