#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/singletons/SingleObject.h"
#include "helpers/Json.h"
#include "services/sdk/IAndroidSide.h"

namespace tindlewick {

class Texture;

/// The game's connection to the social network. Only the routing of share results works in this build.
class FacebookManager : public SingleObject<FacebookManager> {
 public:
  void Init() { AddEvent(); }
  void AddEvent();

  /// The permissions, in their order, that are not among the allowed ones.
  static std::vector<std::string> GetRefusePermission(std::vector<std::string> permissions,
                                                      const std::vector<std::string>& allowdPermissions);

  // Without a social network in Sdks, which no build has, these do nothing and never call back. A code of 1 means
  // success, and the user's info has "name" and "id".

  void Login(const Delegate<void(int code, const std::any& result)>& answer);
  void GetUserInfo(const Delegate<void(int code, const Json& info)>& answer);
  void GetUserHeadpic(const Delegate<void(int code, const std::shared_ptr<const Texture>& picture)>& answer);

  // These do nothing and never call back.
  void FBGetAPPLinkUrl() {}
  void LoginOut() {}
  void ShareLink(const std::string& /*link*/, const std::string& /*title*/, const std::string& /*content*/,
                 const Delegate<void(bool)>&) {}
  void ToShareUrl(const std::string& /*url*/, const Delegate<void(int)>&) {}

  bool isLogin = false;
  std::string appLinkUrl;

 private:
  void DoShareCallback(int code, const std::string& data);

  Delegate<void(bool)> _shareCallback;
  std::optional<AndroidRef> _fbShareManger;
};

}  // namespace tindlewick
