#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "helpers/DateTime.h"
#include "helpers/Delegate.h"

namespace tindlewick {

/// The online back-end service that keeps one record of user data for each player. It is called on the main thread
/// and answers there, each call exactly once, through one of its two callbacks.
class ICloudService {
 public:
  /// The entries of the player's record, and the version that the service raises with every update.
  struct UserData {
    std::map<std::string, std::string> data;
    std::uint32_t dataVersion = 0;
  };
  /// The service's report of what went wrong.
  using Failure = Delegate<void(const std::string&)>;

  virtual ~ICloudService() = default;

  /// Logs in through the social network's session; answers with the player's id at the service.
  virtual void LoginWithSocialNetwork(Delegate<void(const std::string&)> onSuccess, Failure onFailure) = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual void ForgetAllCredentials() = 0;

  /// The service's clock, in UTC.
  virtual void GetTime(Delegate<void(DateTime)> onSuccess, Failure onFailure) = 0;
  virtual void GetUserData(Delegate<void(const UserData&)> onSuccess, Failure onFailure) = 0;
  /// Replaces the given entries; answers with the record's new version.
  virtual void UpdateUserData(const std::map<std::string, std::string>& entries,
                              Delegate<void(std::uint32_t)> onSuccess, Failure onFailure) = 0;
};

/// The socket of the cloud service. Empty as the game ships, which makes every login fail; a test plugs in a script.
struct CloudSdk {
  static CloudSdk& I() {
    static CloudSdk sdk;
    return sdk;
  }

  std::shared_ptr<ICloudService> service;
};

}  // namespace tindlewick
