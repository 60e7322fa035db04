#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/singletons/SingleSysObj.h"
#include "helpers/Delegate.h"
#include "net/account/AccountRecords.h"

namespace tindlewick {

/// The player's account on the game server, and the base info of other players by their game ids. Main thread only.
class UserManager : public SingleSysObj<UserManager> {
 public:
  using RegisterCallback = Delegate<void(bool ok)>;
  using BaseInfoCallback = Delegate<void(const UserBaseInfo& info)>;

  /// How long an answer of the base info is kept, in seconds.
  static constexpr double kBaseInfoCacheTime = 3600;
  /// The batch request waits this many frames beyond the next for more ids.
  static constexpr int kBatchFrames = 3;

  /// Registers the device as a guest unless the player has a game id already, which answers true at once.
  void Register(RegisterCallback callback = {});
  static std::string RandomHeadPic() { return "01"; }
  /// From the cache, or else from the next batch request, which asks once for all the ids wanted within a few frames.
  /// An id that the server does not answer keeps its callers waiting for a later batch.
  void BaseInfo(const std::string& gameId, BaseInfoCallback callback);

 private:
  void OnRegistered(bool ok, const std::string& reply);
  void RequestBaseInfos();
  void OnBaseInfos(bool ok, const std::string& reply);

  RegisterCallback registerCallback;
  std::vector<std::string> detailRequesCache;
  std::map<std::string, std::vector<BaseInfoCallback>> detailCacheCallback;
};

}  // namespace tindlewick
