/*
 * Gathers small helpers: gated logging, digests, paths, number conversion, random numbers and node
 * lookup. The log functions share one test, Admits. Int and Long go through ToInteger and Float
 * through Double, where text that is not wholly a number ends in FailConversion, which throws. The
 * random functions draw on one generator through NextRandom, which takes no lock.
 */
#include "framework/Util.h"

#include <random>

#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Log.h"
#include "framework/definitions/AppConfigs.h"
#include "framework/definitions/AppConst.h"
#include "framework/log/LogManger.h"
#include "helpers/JsonHelper.h"
#include "helpers/SafeFile.h"
#include "helpers/TimeHelper.h"
#include "helpers/bytes/EncryptHelper.h"

namespace tindlewick::Util {
namespace {

bool Admits(MyLogLevel level) { return AppConfigs::logLevel <= level; }

[[noreturn]] void FailConversion(const Json& value, const std::string& wanted) {
  throw JsonError(JsonHelper::ToJson(value) + " is not " + wanted);
}

double Double(const Json& value) {
  if (value.is_null()) return 0;
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) FailConversion(value, "a number");
  const std::string_view text = StringHelper::Trim(value.get_ref<const std::string&>());
  double number = 0;
  // from_chars stops at the first character it cannot use, so the end is checked as well;
  // otherwise "12px" would pass as 12.
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || stop != text.data() + text.size()) FailConversion(value, "a number");
  return number;
}

template <class Integer>
Integer ToInteger(const Json& value) {
  // Integers, and integers in text below, skip the detour through double, which is exact only up
  // to 2^53; a longer number would lose digits.
  if (value.is_number_integer()) return JsonHelper::FromValue<Integer>(value);
  if (!value.is_string()) return JsonHelper::FromValue<Integer>(std::nearbyint(Double(value)));
  if (const auto number = StringHelper::TryParse<Integer>(value.get_ref<const std::string&>())) return *number;
  FailConversion(value, "an integer within range");
}

/// In [0, 1), and coarse enough to stay below 1 as a float.
double NextRandom() {
  constexpr int kSeedMask = 0xffff;
  // A float holds 24 binary digits, so there are 2^24 steps, and the largest result, (2^24 - 1) /
  // 2^24, is still exact as a float. Finer steps could round up to 1.
  constexpr int kSteps = 1 << std::numeric_limits<float>::digits;
  // Seeded on the first call from the low 16 bits of the clock, so there are at most 65536
  // sequences.
  static std::mt19937 sRandom(DateTime::Now().Ticks() & kSeedMask);
  return static_cast<double>(sRandom() % kSteps) / kSteps;
}

}  // namespace

void Log(std::string_view text) {
  if (Admits(MyLogLevel::Log)) Log::Info(text);
}

void LogWarning(std::string_view text) {
  if (Admits(MyLogLevel::Warning)) Log::Warning(text);
}

void LogException(std::string_view text) {
  if (Admits(MyLogLevel::Exception)) Log::Write(LogType::Exception, text);
}

void LogException(const std::exception& exception) { LogException(Log::Describe(exception)); }

void LogError(std::string_view text) {
  if (Admits(MyLogLevel::Error)) Log::Error(text);
}

void LogSwallowed(const std::string& text) {
  // An error that a guard caught is still an error, and reaches the log file at the shipped level.
  if (Admits(MyLogLevel::Exception)) return Log::Write(LogType::Exception, text);
  OnSwallowed()(text);
}

Event<const std::string&>& OnSwallowed() {
  static Event<const std::string&> event;
  return event;
}

std::string Md5String(std::string_view text) { return MD5Bytes(AsBytes(text)); }

std::string MD5Bytes(ByteSpan bytes) { return EncryptHelper::MD5(bytes); }

std::string MD5file(const std::string& path) {
  try {
    return EncryptHelper::FileMD5(path);
  } catch (const std::exception& error) {
    LogManger::LogException(error);
    return {};
  }
}

std::string persistentDataPath() {
  // Appending an empty name makes the path end in a separator.
  return (Engine::I().DataFolder() / StringHelper::ToLower(AppConst::AppName) / "").string();
}

std::string streamingAssetsPath() { return (Engine::I().AssetFolder() / "").string(); }

std::string GetFilePathToWWWPath(std::string_view path) {
  return (path.find("file://") == path.npos ? "file:///" : "") + std::string(path);
}

std::string GetFileText(const std::string& path) {
  if (std::optional<std::string> text = SafeFile::Read(path)) return std::move(*text);
  // An empty result carries no cause, so it is reported as a missing file, with the path in the
  // message.
  throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), path);
}

void ClearMemory() { AssetSource::ReleaseUnused(); }

bool NetAvailable() { return Engine::I().GetDesktop().Network() != Reachability::None; }

bool IsWifi() { return Engine::I().GetDesktop().Network() == Reachability::LocalArea; }

std::int64_t GetTime() { return TimeHelper::NowMillisecond(); }

int Int(const Json& value) { return ToInteger<int>(value); }

std::int64_t Long(const Json& value) { return ToInteger<std::int64_t>(value); }

float Float(const Json& value) {
  constexpr double kHundredths = 100;
  // Rounds in hundredths, with ties going to even: 0.125 becomes 12.5, then 12, and gives 0.12.
  return static_cast<float>(std::nearbyint(static_cast<float>(Double(value)) * kHundredths) / kHundredths);
}

float randomValue() { return static_cast<float>(NextRandom()); }

// max becomes a double before the subtraction, since max - min could overflow an int. Random(1, 7)
// gives 1 to 6: the largest draw lands just below 7, and the cast cuts it to 6.
int Random(int min, int max) { return static_cast<int>(NextRandom() * (static_cast<double>(max) - min) + min); }

float Random(float min, float max) { return randomValue() * (max - min) + min; }

// Without a "_", npos + 1 wraps to 0 and the whole text comes back; "a_b_7" gives "7".
std::string Uid(std::string_view uid) { return std::string(uid.substr(uid.rfind('_') + 1)); }

Node* Child(const Node* node, std::string_view name) { return node ? node->Find(name) : nullptr; }

// A null parent is passed on to Child, which answers null.
Node* Peer(const Node* node, std::string_view name) { return node ? Child(node->Parent(), name) : nullptr; }

}  // namespace tindlewick::Util
