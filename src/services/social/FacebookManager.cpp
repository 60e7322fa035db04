#include "services/social/FacebookManager.h"

#include "framework/Util.h"
#include "services/bridge/SDKManager.h"

namespace tindlewick {

void FacebookManager::AddEvent() {
  for (const char* tag : {SDKManager::kSharePicTag, SDKManager::kShareLinkTag}) {
    SDKManager::I().AddEvent(tag, {this, &FacebookManager::DoShareCallback});
  }
}

void FacebookManager::DoShareCallback(int code, const std::string& data) {
  const bool hasSucceeded = code == SDKManager::kSuccess;
  if (!hasSucceeded) Util::LogWarning("Share Error -> " + data);
  _shareCallback(hasSucceeded);
}

std::vector<std::string> FacebookManager::GetRefusePermission(std::vector<std::string> permissions,
                                                              const std::vector<std::string>& allowdPermissions) {
  for (const std::string& allowed : allowdPermissions) std::erase(permissions, allowed);
  return permissions;
}

}  // namespace tindlewick
