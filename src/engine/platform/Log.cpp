/*
 * Turns a message into a line, prints it to stderr on the calling thread and then passes it to the
 * stream's listeners. Lines of the main thread are told at once; those of other threads wait
 * behind a lock until Drain tells them. Everything shares one State, of which other threads touch
 * just the debug switch, which is atomic, and the waiting lines.
 */
#include "engine/platform/Log.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/platform/StackTrace.h"

namespace tindlewick::Log {
namespace {

/// Bounds the memory of a program that never drains. Lines beyond it are only printed.
constexpr std::size_t kMostWaitingLines = 10'000;
constexpr std::size_t kMostKeptLines = 1'000;

struct Line {
  LogType type;
  std::string message;
  std::string stackTrace;
};

struct State {
  std::atomic<bool> printsDebugLines = false;
  Event<const std::string&, const std::string&, LogType> stream;
  bool telling = false;
  bool keeping = false;
  std::vector<Line> kept;

  std::mutex waitingLock;
  std::vector<Line> waiting;
};

/// Never destroyed, so that the destructors of static objects may log too.
State& Shared() {
  static State* const state = new State;
  return *state;
}

// On Linux the first thread's id equals the process id, so no thread has to be registered at the
// start.
bool OnMainThread() { return gettid() == getpid(); }

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Error: return "error: ";
    case LogType::Assert: return "assertion: ";
    case LogType::Warning: return "warning: ";
    case LogType::Exception: return "exception: ";
    default: return "";
  }
}

void Print(const Line& line) {
  if (line.type == LogType::Debug && !Shared().printsDebugLines) return;
  // The whole line goes out in one fwrite, which locks the stream, so lines of several threads do
  // not mix.
  const std::string text = Prefix(line.type) + line.message + "\n" + line.stackTrace;
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void Tell(const Line& line) {
  State& state = Shared();
  // A line that a listener logs finds telling set and returns here, neither kept nor told;
  // otherwise it would call that listener again.
  if (std::exchange(state.telling, true)) return;
  if (state.keeping && state.kept.size() < kMostKeptLines) state.kept.push_back(line);
  // Lines are written from catch blocks and destructors, so a listener's failure must stop here.
  try {
    state.stream(line.message, line.stackTrace, line.type);
  } catch (const std::exception& failure) {
    // telling is still set, so this line is printed but reaches no listener.
    Exception(failure);
  }
  state.telling = false;
}

void Postpone(Line line) {
  State& state = Shared();
  const std::scoped_lock lock(state.waitingLock);
  if (state.waiting.size() < kMostWaitingLines) state.waiting.push_back(std::move(line));
}

}  // namespace

void Write(LogType type, std::string_view message) {
  const bool traced = type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
  Line line{type, std::string(message), traced ? StackTrace("tindlewick::Log::") : ""};
  Print(line);
  if (OnMainThread()) {
    Tell(line);
  } else {
    Postpone(std::move(line));
  }
}

void Debug(std::string_view message) { Write(LogType::Debug, message); }

void Info(std::string_view message) { Write(LogType::Log, message); }

void Warning(std::string_view message) { Write(LogType::Warning, message); }

void Error(std::string_view message) { Write(LogType::Error, message); }

void Exception(const std::exception& exception) { Write(LogType::Exception, Describe(exception)); }

void Console(std::string_view message) { Print({LogType::Log, std::string(message), ""}); }

std::string Describe(const std::exception& exception) {
  // typeid on a reference to a polymorphic type gives the object's own class, so a
  // std::runtime_error passed as std::exception still shows its name.
  return Demangle(typeid(exception).name()) + ": " + exception.what();
}

void PrintDebugLines(bool print) { Shared().printsDebugLines = print; }

Event<const std::string&, const std::string&, LogType>& Stream() { return Shared().stream; }

void KeepLines() {
  State& state = Shared();
  state.keeping = true;
  state.kept.clear();
}

void TellKeptLines(const std::function<void(const std::string&, const std::string&, LogType)>& listener) {
  State& state = Shared();
  state.keeping = false;
  // The exchange empties kept before the first call, so nothing the listener does can change the
  // list being walked.
  for (const Line& line : std::exchange(state.kept, {})) listener(line.message, line.stackTrace, line.type);
}

void Drain() {
  State& state = Shared();
  std::vector<Line> lines;
  {
    const std::scoped_lock lock(state.waitingLock);
    // Swapping keeps the lock short: listeners run without it, and a thread that logs meanwhile
    // adds to the next round.
    lines.swap(state.waiting);
  }
  for (const Line& line : lines) Tell(line);
}

}  // namespace tindlewick::Log
