#include "net/account/LoginSaveInfo.h"

#include "framework/definitions/SampleDataKey.h"
#include "helpers/JsonHelper.h"
#include "services/common/CheckedJson.h"

namespace tindlewick {

std::optional<LoginSaveInfo> LoginSaveInfo::Get() {
  const std::string text = Engine::I().Stored().GetString(SampleDataKey::lastLoginInfoKey);
  if (text.empty()) return std::nullopt;
  return CheckedJson::Read<LoginSaveInfo>(text, "the saved login");
}

void LoginSaveInfo::Save(const std::string& uniqueId, const std::string& gameId, int userType) {
  Save(LoginSaveInfo{uniqueId, gameId, userType});
}

void LoginSaveInfo::Save(const std::optional<LoginSaveInfo>& info) {
  if (info) Engine::I().Stored().SetString(SampleDataKey::lastLoginInfoKey, JsonHelper::ToJson(*info));
}

void LoginSaveInfo::Clearn() { Engine::I().Stored().SetString(SampleDataKey::lastLoginInfoKey, ""); }

}  // namespace tindlewick
