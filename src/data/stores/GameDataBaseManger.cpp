#include "data/stores/GameDataBaseManger.h"

#include <fmt/format.h>

#include "engine/platform/PlayerFiles.h"
#include "framework/definitions/AppConst.h"
#include "helpers/SafeFile.h"

namespace tindlewick {

namespace fs = std::filesystem;

fs::path GameDataBaseManger::dataBaseDir() { return fs::path(AppConst::DataDir()) / "DataBase"; }

fs::path GameDataBaseManger::GetDataBaseFilePath(std::string_view userId, std::string_view name, std::string_view type,
                                                 int index) {
  return dataBaseDir() / SafeFile::PlainName(userId) / SafeFile::PlainName(fmt::format("{}{}{}", name, type, index));
}

void GameDataBaseManger::Init(std::string_view userId) {
  if (isOpen_) return;
  nowUserId = SafeFile::PlainName(userId);
  isOpen_ = true;
  // A folder that cannot be made must not stop the boot; the first write tries again.
  Guarded([&] { fs::create_directories(dataBaseFileDir()); });
}

void GameDataBaseManger::Close() {
  nowUserId.clear();
  isOpen_ = false;
  _allDataBaseCahe.clear();
}

void GameDataBaseManger::Clearn() {
  fs::remove_all(dataBaseDir());
  fs::create_directories(dataBaseFileDir());
}

void GameDataBaseManger::CleranDB(std::string_view name, std::string_view type, int index) {
  if (!isOpen_) return;
  ClearnCache(name, type, index);
  fs::remove(PathOf(name, type, index));
}

void GameDataBaseManger::ClearnCache(std::string_view name, std::string_view type, int index) {
  if (isOpen_) _allDataBaseCahe.erase(PathOf(name, type, index));
}

std::string GameDataBaseManger::ReadFile(const fs::path& path) {
  // Far beyond any list the game keeps; a longer file, or one that is no regular file, is moved aside unread.
  constexpr std::uintmax_t kLongestFile = 32 << 20;
  return PlayerFiles::ReadOrKeepAside(path, kLongestFile, " and the list starts empty").content.value_or("");
}

void GameDataBaseManger::WriteFile(const fs::path& path, ByteSpan content) { SafeFile::Write(path, AsText(content)); }

fs::path GameDataBaseManger::PathOf(std::string_view name, std::string_view type, int index) const {
  return GetDataBaseFilePath(nowUserId, name, type, index);
}

}  // namespace tindlewick
