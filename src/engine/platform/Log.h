#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "helpers/Delegate.h"

namespace tindlewick {

enum class LogType { Error, Assert, Warning, Log, Exception, Debug };

/// The log stream: every line is printed to stderr at once and told to the listeners on the main thread.
/// Any thread may write. Debug lines, which only a developer reads, are told but printed only on demand.
namespace Log {

/// Errors, assertions and exceptions carry the stack of the call.
void Write(LogType type, std::string_view message);

/// What a developer follows the game by (an ad that loaded, a hand that the trainer weighs): below Info.
void Debug(std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& exception);
/// Printed only, and told to no listener: what the reader of the console alone needs, such as where the log file is.
void Console(std::string_view message);
/// "type: what", as an exception is written.
std::string Describe(const std::exception& exception);

/// Whether debug lines are printed too; the boot switch "logLevel" at "Log" asks for them.
void PrintDebugLines(bool print);

/// Tells each line as (message, stack trace or an empty text, type). Main thread only.
/// What a listener logs itself is printed but not told, so that no listener can feed on its own lines.
Event<const std::string&, const std::string&, LogType>& Stream();

/// From now on the main thread's lines are kept too (the first thousand), until `TellKeptLines` hands them to a
/// listener that joins late: so a log file that opens once the game has started still holds its start.
void KeepLines();
/// Tells `listener` the kept lines, as the stream told them, and stops keeping. Main thread only.
void TellKeptLines(const std::function<void(const std::string&, const std::string&, LogType)>& listener);

/// Tells the listeners the lines that other threads wrote. The frame calls it; it costs nothing when there are none.
void Drain();

}  // namespace Log
}  // namespace tindlewick
