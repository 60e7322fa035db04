#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "helpers/Delegate.h"
#include "helpers/Json.h"
#include "helpers/bytes/Bytes.h"

namespace tindlewick {

class Node;

namespace Util {

// The print gates: each prints only when AppConfigs::logLevel is at or below its level.

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogException(std::string_view text);
void LogException(const std::exception& exception);
/// What a guarded call does with what it threw: logs it at the exception level.
inline void LogFailure(const std::exception& error) { LogException(error); }
void LogError(std::string_view text);

/// Logs an exception that a guard has swallowed, at the exception level; when that level is not printed, it tells
/// `OnSwallowed` instead, which is how the tests see it whatever the level. Main thread only.
void LogSwallowed(const std::string& text);
Event<const std::string&>& OnSwallowed();

// Digests, as 32 lower-case hexadecimal digits.

std::string Md5String(std::string_view text);
std::string MD5Bytes(ByteSpan bytes);
/// Empty for a file that cannot be read, which is reported through the log queue.
std::string MD5file(const std::string& path);

// Files and the device.

/// The root of every file that the game writes, and that of the files it ships with. Both end in "/".
std::string persistentDataPath();
std::string streamingAssetsPath();
/// A local path as an address for a request.
std::string GetFilePathToWWWPath(std::string_view path);
/// Throws when the file is missing or cannot be read.
std::string GetFileText(const std::string& path);
/// Lets go of the loaded assets that nothing uses any more.
void ClearMemory();
bool NetAvailable();
bool IsWifi();
/// Milliseconds since 1970 in UTC.
std::int64_t GetTime();

// A number, a flag or a number's text as a number; null is 0 and halves go to the even neighbour. What does not convert
// throws JsonError.

int Int(const Json& value);
std::int64_t Long(const Json& value);
/// To two decimals.
float Float(const Json& value);

// A generator apart from the game's, for the main thread. The upper end is never reached.

float randomValue();
int Random(int min, int max);
float Random(float min, float max);

/// What follows the last "_".
std::string Uid(std::string_view uid);
/// The node at a path below `node`, or below its parent; null when there is none.
Node* Child(const Node* node, std::string_view name);
Node* Peer(const Node* node, std::string_view name);

}  // namespace Util
}  // namespace tindlewick
