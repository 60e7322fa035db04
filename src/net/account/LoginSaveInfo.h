#pragma once

#include <optional>
#include <string>

#include "helpers/Describe.h"

namespace tindlewick {

/// The last login, as JSON in the stored setting SampleDataKey::lastLoginInfoKey.
struct LoginSaveInfo {
  /// None when nothing is saved, or what is saved cannot be read.
  static std::optional<LoginSaveInfo> Get();
  static void Save(const std::string& uniqueId, const std::string& gameId, int userType);
  static void Save(const std::optional<LoginSaveInfo>& info);
  static void Clearn();

  std::string UniqueId;
  std::string GameId;
  int UserType = 0;
};
BOOST_DESCRIBE_STRUCT(LoginSaveInfo, (), (UniqueId, GameId, UserType))

}  // namespace tindlewick
