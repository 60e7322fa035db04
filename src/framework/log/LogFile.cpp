#include "framework/log/LogFile.h"

#include <fmt/core.h>

#include "framework/Util.h"
#include "helpers/DateTime.h"
#include "helpers/Describe.h"
#include "helpers/SafeFile.h"

namespace tindlewick {
namespace {

namespace fs = std::filesystem;

MyLogLevel LevelOf(LogType type) {
  switch (type) {
    case LogType::Error: return MyLogLevel::Error;
    case LogType::Assert: return MyLogLevel::Assert;
    case LogType::Warning: return MyLogLevel::Warning;
    case LogType::Exception: return MyLogLevel::Exception;
    default: return MyLogLevel::Log;
  }
}

std::uintmax_t SizeOf(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size;
}

}  // namespace

LogFile::LogFile(fs::path path) : path_(std::move(path)) {
  Log::Stream().Add(this, &LogFile::ApplicationLog);
  std::error_code ignored;
  fs::create_directories(path_.parent_path(), ignored);
  if (SizeOf(path_) > kLargestSize) fs::resize_file(path_, 0, ignored);
}

void LogFile::Flush() {
  if (backlog_.empty()) return;
  if (!AppendBacklog()) {
    if (!std::exchange(isFailing_, true)) Util::LogWarning("cannot append to " + path_.string());
    return;
  }
  backlog_.clear();
  backlogSize_ = 0;
  isFailing_ = false;
}

void LogFile::ApplicationLog(const std::string& message, const std::string& stackTrace, LogType type) {
  const MyLogLevel level = LevelOf(type);
  if (!lowestLevel || level < *lowestLevel) return;
  const bool isTraced = level == MyLogLevel::Error || level == MyLogLevel::Exception;
  backlog_.push_back(fmt::format("{}:{}-->>>{}{}\n", DateTime::Now().ToString("yy-MM-dd HH:mm:ss"), EnumName(level),
                                 message, isTraced ? " \r\n  StackTrace:-->" + stackTrace : ""));
  backlogSize_ += backlog_.back().size();
  for (; backlogSize_ > kLargestBacklog && backlog_.size() > 1; backlog_.pop_front()) {
    backlogSize_ -= backlog_.front().size();
  }
}

// All or nothing, so that the next try repeats no line.
bool LogFile::AppendBacklog() const {
  std::error_code ignored;
  fs::create_directories(path_.parent_path(), ignored);
  std::string lines;
  for (const std::string& line : backlog_) lines += line;
  const std::uintmax_t sizeBefore = SizeOf(path_);
  try {
    SafeFile::AppendPlayerFile(path_, lines);
    return true;
  } catch (const SafeFile::Unfit&) {
    return false;
  } catch (const std::system_error&) {
    fs::resize_file(path_, sizeBefore, ignored);
    return false;
  }
}

}  // namespace tindlewick
