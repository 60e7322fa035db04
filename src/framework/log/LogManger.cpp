#include "framework/log/LogManger.h"

#include <deque>
#include <mutex>

#include "engine/Engine.h"
#include "framework/SchudleManger.h"
#include "framework/Util.h"
#include "framework/definitions/ProjectDefine.h"
#include "framework/log/LogFile.h"

namespace tindlewick {
namespace {

constexpr std::size_t kMostLinesPerFrame = 20;
constexpr float kFlushSeconds = 2;

struct LogItem {
  /// The print gate of its level.
  void (*print)(std::string_view);
  std::string message;
};

class LogQueue {
 public:
  void Push(LogItem item) {
    const std::scoped_lock lock(lock_);
    items_.push_back(std::move(item));
  }

  void Print(std::size_t most) {
    for (const LogItem& item : Take(most)) item.print(item.message);
  }

 private:
  std::vector<LogItem> Take(std::size_t most) {
    const std::scoped_lock lock(lock_);
    std::vector<LogItem> taken;
    for (; taken.size() < most && !items_.empty(); items_.pop_front()) taken.push_back(std::move(items_.front()));
    return taken;
  }

  std::mutex lock_;
  std::deque<LogItem> items_;
};

LogQueue& Logs() {
  static LogQueue queue;
  return queue;
}

}  // namespace

void LogManger::Init(bool isLogToFile, MyLogLevel logLevel) {
  // Who asks for every line is a developer, who follows the game by its debug lines on the console too.
  Log::PrintDebugLines(logLevel == MyLogLevel::Log);
  if (isLogToFile && !file_) {
    file_ = std::make_shared<LogFile>(logFilePath());
    Log::Console("log file: " + logFilePath());
    // The engine shares the file, which so outlasts this component and hears the last line of a quit.
    Engine::I().onSave.Add([file = file_] { file->Flush(); });
    SchudleManger::I().LoopSchudle({this, &LogManger::WriteLogToFile}, kFlushSeconds);
  }
  if (!file_) return;
  file_->lowestLevel = isLogToFile ? std::optional(logLevel) : std::nullopt;
  file_->TakeEarlierLines();
}

std::string LogManger::logFilePath() { return ProjectDefine::LogPath() + "app.log"; }

void LogManger::Log(std::string text) { Logs().Push({Util::Log, std::move(text)}); }

void LogManger::LogWarning(std::string text) { Logs().Push({Util::LogWarning, std::move(text)}); }

void LogManger::LogException(std::string text) { Logs().Push({Util::LogException, std::move(text)}); }

void LogManger::LogException(const std::exception& exception) { LogException(Log::Describe(exception)); }

void LogManger::LogError(std::string text) { Logs().Push({Util::LogError, std::move(text)}); }

void LogManger::OnUpdate() { Logs().Print(kMostLinesPerFrame); }

void LogManger::OnDestroy() { Logs().Print(SIZE_MAX); }

bool LogManger::WriteLogToFile(float, int) {
  file_->Flush();
  return true;
}

}  // namespace tindlewick
