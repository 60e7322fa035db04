#include <filesystem>

#include "data/player/PlayerData.h"
#include "engine/platform/Log.h"
#include "framework/Util.h"
#include "framework/definitions/ProjectDefine.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/WWWResouceMannager.h"
#include "helpers/SafeFile.h"
#include "services/bridge/SDKManager.h"
#include "services/common/PCF.h"

namespace tindlewick::PCF {
namespace {

constexpr const char* kExtension = ".jpg";
constexpr std::size_t kDigestLength = 32;
/// The Android side's number for the kind of photo that a head picture needs.
constexpr int kHeadPhotoMode = 2;

/// A name from a record or a server becomes a path and an address, so nothing but a digest will do.
bool IsPictureName(std::string_view name) {
  return name.find_first_not_of("0123456789abcdefABCDEF") == kDigestLength && name.substr(kDigestLength) == kExtension;
}

std::string CacheFile(const std::string& name) { return ProjectDefine::HeadPicLocalCacheDir() + name; }

bool Cache(const std::string& name, std::string_view bytes) {
  try {
    SafeFile::Write(CacheFile(name), bytes);
  } catch (const std::system_error& error) {
    Log::Warning(std::string("cannot keep a head picture: ") + error.what());
    return false;
  }
  SetFileLastAccessTime(name, DateTime::Now());
  return true;
}

void LoadCached(const std::string& name, const SpriteCallback& callback) {
  WWWResouceMannager::I().LoadSprite(Util::GetFilePathToWWWPath(CacheFile(name)), [=](const Sprite& picture) {
    callback(picture);
    SetFileLastAccessTime(name, DateTime::Now());
  });
}

void Download(const std::string& name, const SpriteCallback& callback) {
  WWWResouceMannager::I().RequestWebServer(ProjectDefine::DownloadHeadPicUrl() + name, [=](bool ok, ByteSpan bytes) {
    if (!ok) return;
    std::optional<Picture> picture = Picture::Decode(AsText(bytes));
    if (!picture) return Log::Warning("the download of " + name + " is no picture");
    Cache(name, AsText(bytes));
    callback(Sprite::Whole(std::make_shared<Texture>(std::move(*picture), name)));
  });
}

void TakeJpegPhoto(const Delegate<void(const std::string& jpeg)>& onPhoto) {
  const std::string file = ProjectDefine::GameTempTextureDir() + ProjectDefine::GameTempTextureName;
  SDKManager::I().TakePhoto(kHeadPhotoMode, file, [onPhoto, address = Util::GetFilePathToWWWPath(file)] {
    WWWResouceMannager::I().RemoveCache(address);
    WWWResouceMannager::I().LoadSprite(address, [onPhoto](const Sprite& photo) {
      if (photo) onPhoto(photo->texture->Pixels().EncodeJpeg());
    });
  });
}

void Upload(const std::string& jpeg, const HeadPicCallback& callback) {
  const auto onReply = [=](bool ok, const std::string& reply) {
    if (!ok) return callback(false, "");
    const std::string name = std::string(StringHelper::Trim(reply)) + kExtension;
    if (!IsPictureName(name)) {
      Log::Warning("the picture server's reply is not the name of a picture");
      return callback(false, "");
    }
    Cache(name, jpeg);
    callback(true, ProjectDefine::customHeadPic + name);
  };
  WWWResouceMannager::I().UpLoadFile(ProjectDefine::UploadHeadPicUrl(), AsBytes(jpeg), kExtension, onReply);
}

}  // namespace

int GetHeadPicLocalIndex(std::string_view headPicPath) {
  if (headPicPath.size() < 2 || !headPicPath.starts_with(ProjectDefine::localHeadPic)) return -1;
  return StringHelper::TryParse<int>(headPicPath.substr(1)).value_or(0);
}

Sprite LoadLocalHeadPic(int index) {
  return ResourceManager::I().LoadAsset<Sprite>(ProjectDefine::SysHeadPicPath, std::to_string(index));
}

void LoadHeadPic(SpriteCallback callback, const std::string& headPicPath) {
  const std::string reference = headPicPath.empty() ? PlayerData::r().HeadPic : headPicPath;
  if (reference.size() < 2) return callback({});
  if (reference.starts_with(ProjectDefine::localHeadPic)) {
    return callback(LoadLocalHeadPic(GetHeadPicLocalIndex(reference)));
  }
  if (!reference.starts_with(ProjectDefine::customHeadPic)) return;

  const std::string name = reference.substr(1);
  if (!IsPictureName(name)) {
    Log::Warning("a head picture's reference holds no picture name");
    return callback({});
  }
  std::error_code error;
  if (std::filesystem::exists(CacheFile(name), error)) return LoadCached(name, callback);
  Download(name, callback);
}

void CoustomHeadPic(HeadPicCallback callback) {
  TakeJpegPhoto([callback = std::move(callback)](const std::string& jpeg) { Upload(jpeg, callback); });
}

void LocalCoustomHeadPic(HeadPicCallback callback) {
  TakeJpegPhoto([callback = std::move(callback)](const std::string& jpeg) {
    const std::string name = Util::MD5Bytes(AsBytes(jpeg)) + kExtension;
    if (!Cache(name, jpeg)) return callback(false, "");
    callback(true, ProjectDefine::customHeadPic + name);
  });
}

}  // namespace tindlewick::PCF
