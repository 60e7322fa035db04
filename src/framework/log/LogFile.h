#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "framework/log/MyLogLevel.h"

namespace tindlewick {

/// Listens to the log stream and appends it to a file, in lines such as "24-03-03 14:05:09:Warning-->>>text".
class LogFile : public Trackable {
 public:
  /// A larger file is emptied when it is opened.
  static constexpr std::uintmax_t kLargestSize = 5 << 20;
  /// The bytes that may wait to be written; beyond that the oldest lines go.
  static constexpr std::size_t kLargestBacklog = 1 << 20;

  explicit LogFile(std::filesystem::path path);
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile() { Flush(); }

  /// Appends the waiting lines. When that fails, they wait for the next time.
  void Flush();

  /// Without one, nothing is kept.
  std::optional<MyLogLevel> lowestLevel;

  /// Takes the lines that the log kept from before the file opened, as far as they reach the lowest level.
  void TakeEarlierLines() {
    Log::TellKeptLines([this](const std::string& message, const std::string& stackTrace, LogType type) {
      ApplicationLog(message, stackTrace, type);
    });
  }

 private:
  void ApplicationLog(const std::string& message, const std::string& stackTrace, LogType type);
  bool AppendBacklog() const;

  std::filesystem::path path_;
  std::deque<std::string> backlog_;
  std::size_t backlogSize_ = 0;
  bool isFailing_ = false;
};

}  // namespace tindlewick
