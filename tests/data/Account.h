#pragma once

#include "data/stores/AccountDataManager.h"
#include "data/stores/AccountFile.h"
#include "helpers/SafeFile.h"
#include "support/Driver.h"

namespace tindlewick {

inline std::filesystem::path AccountPath(const std::filesystem::path& dataFolder) {
  return dataFolder / "tindlewick/GameData/AccountData/gust/gameData.gb";
}

/// Starts the app with the account open, as the boot does.
inline DriverOptions WithAccount(const std::filesystem::path& dataFolder = {}) {
  return {.dataFolder = dataFolder, .prepare = [] { AccountDataManager::Init("gust"); }};
}

inline AccountFile::Content OnDisk(const std::filesystem::path& dataFolder) {
  return AccountFile::Parse(AsBytes(SafeFile::Read(AccountPath(dataFolder)).value()));
}

/// Empty when the file lacks the key.
inline std::string TextOnDisk(const std::filesystem::path& dataFolder, const std::string& key) {
  const AccountFile::Items items = OnDisk(dataFolder).items;
  return items.contains(key) ? std::get<std::string>(items.at(key).data) : "";
}

}  // namespace tindlewick
