#pragma once

#include <any>
#include <memory>

#include "helpers/Delegate.h"
#include "helpers/Json.h"

namespace tindlewick {

class Texture;

/// The social network's login and profile. No build of the game plugs one in, so the social-network manager's
/// operations never answer; a test may script one. Each answer comes once, on the main thread, code 1 for success.
class ISocialNetworkSdk {
 public:
  virtual ~ISocialNetworkSdk() = default;

  virtual void Login(const Delegate<void(int code, const std::any& result)>& answer) = 0;
  /// A success carries "name" and "id".
  virtual void GetUserInfo(const Delegate<void(int code, const Json& info)>& answer) = 0;
  virtual void GetUserHeadpic(
      const Delegate<void(int code, const std::shared_ptr<const Texture>& picture)>& answer) = 0;
};

}  // namespace tindlewick
