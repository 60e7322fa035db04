#include <array>
#include <filesystem>
#include <fstream>

#include "data/player/PlayerData.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoredSettings.h"
#include "framework/Util.h"
#include "framework/definitions/ProjectDefine.h"
#include "framework/resources/WWWResouceMannager.h"
#include "helpers/SafeFile.h"
#include "helpers/bytes/ByteReader.h"
#include "services/common/PCF.h"

namespace tindlewick::PCF {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCaptureNameLength = 15;

void Delete(const fs::path& file) {
  std::error_code error;
  fs::remove(file, error);
  if (error) Log::Warning("cannot delete " + file.string() + ": " + error.message());
}

std::string CaptureFile(const std::string& name) { return ProjectDefine::CapturePath() + name + ".jpg"; }

Routine CaptureAtEndOfFrame(std::string name, Delegate<void(const std::string&)> callback) {
  co_await EndOfFrame();
  SafeFile::Write(CaptureFile(name), Engine::I().CaptureScreen().EncodeJpeg());
  callback(name);
}

}  // namespace

std::string WritFileDiskBuyMD5(ByteSpan data, const std::string& dir, const std::string& extend) {
  if (data.empty() || dir.empty()) return {};
  std::string name = Util::MD5Bytes(data);
  SafeFile::Write(dir + name + extend, AsText(data));
  return name;
}

void SetFileLastAccessTime(const std::string& path, DateTime time) {
  if (!path.empty()) Engine::I().Stored().SetString(path, std::to_string(time.Ticks()));
}

DateTime GetFileLastAccessTime(const std::string& path) {
  const auto ticks = StringHelper::TryParse<std::int64_t>(Engine::I().Stored().GetString(path));
  const bool isKnown = !path.empty() && ticks && *ticks >= 0 && *ticks <= DateTime::kMaxTicks;
  return isKnown ? DateTime::FromTicks(*ticks) : DateTime::MinValue();
}

void DeleteTimeOutFile(const std::string& dir, TimeSpan interval) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
    const std::string name = entry.path().filename().string();
    // A picture that was never uploaded could not be fetched again.
    const bool isInUse = ProjectDefine::customHeadPic + name == PlayerData::r().HeadPic;
    if (isInUse || entry.is_directory(error)) continue;
    if (DateTime::Now() - GetFileLastAccessTime(name) > interval) Delete(entry.path());
  }
}

std::int64_t GetFileVersion(const std::string& path) {
  std::array<char, sizeof(std::int64_t)> head{};
  if (!std::ifstream(path, std::ios::binary).read(head.data(), head.size())) return -1;
  return ByteReader(AsBytes({head.data(), head.size()})).ReadLong();
}

void CaptureScreen(Component* container, Delegate<void(const std::string&)> callback) {
  if (!container) return;
  const std::string name = Util::Md5String(std::to_string(DateTime::Now().Ticks())).substr(0, kCaptureNameLength);
  container->StartRoutine(CaptureAtEndOfFrame(name, std::move(callback)));
}

void LoadCaptureScreenImage(const std::string& fileName, SpriteCallback callback) {
  if (!SafeFile::IsPlainName(fileName)) return callback({});
  WWWResouceMannager::I().LoadSprite(Util::GetFilePathToWWWPath(CaptureFile(fileName)), std::move(callback));
}

void DeleteCaptureScreenImage(const std::string& fileName) {
  if (SafeFile::IsPlainName(fileName)) Delete(CaptureFile(fileName));
}

}  // namespace tindlewick::PCF
