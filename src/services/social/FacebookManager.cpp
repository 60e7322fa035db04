/*
 * Forwards login and profile requests to the social network in Sdks, and turns share results from
 * SDKManager into a plain success flag. A request made while that socket is empty is dropped
 * without an answer. Share results arrive only after AddEvent has registered the handler.
 */
#include "services/social/FacebookManager.h"

#include "framework/Util.h"
#include "services/bridge/SDKManager.h"
#include "services/sdk/ISocialNetworkSdk.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {

void FacebookManager::AddEvent() {
  // Both kinds of share end in one handler, which gets a code and data but not the tag.
  for (const char* tag : {SDKManager::kSharePicTag, SDKManager::kShareLinkTag}) {
    SDKManager::I().AddEvent(tag, {this, &FacebookManager::DoShareCallback});
  }
}

void FacebookManager::Login(const Delegate<void(int code, const std::any& result)>& answer) {
  if (const auto& network = Sdks::I().socialNetwork) network->Login(answer);
}

void FacebookManager::GetUserInfo(const Delegate<void(int code, const Json& info)>& answer) {
  if (const auto& network = Sdks::I().socialNetwork) network->GetUserInfo(answer);
}

void FacebookManager::GetUserHeadpic(
    const Delegate<void(int code, const std::shared_ptr<const Texture>& picture)>& answer) {
  if (const auto& network = Sdks::I().socialNetwork) network->GetUserHeadpic(answer);
}

void FacebookManager::DoShareCallback(int code, const std::string& data) {
  const bool hasSucceeded = code == SDKManager::kSuccess;
  if (!hasSucceeded) Util::LogWarning("Share Error -> " + data);
  _shareCallback(hasSucceeded);
}

std::vector<std::string> FacebookManager::GetRefusePermission(std::vector<std::string> permissions,
                                                              const std::vector<std::string>& allowdPermissions) {
  // Works on the by-value copy, so the caller's list stays as it was: {a, b, c} with {b} allowed
  // gives {a, c}.
  for (const std::string& allowed : allowdPermissions) std::erase(permissions, allowed);
  return permissions;
}

}  // namespace tindlewick
