#pragma once

#include <memory>
#include <string>

#include "framework/singletons/SingleSysObj.h"
#include "helpers/Delegate.h"
#include "helpers/Json.h"
#include "helpers/messages/HandlerTable.h"

namespace tindlewick {

class Texture;

/// Ties the player's records to an account on the game server: connects the social-network identity, logs out, logs
/// a guest or a returning player in over the socket client, and moves the sync record (coins, VIP level, ads removed)
/// between device and server by data version, the newer side replacing the older. Main thread only.
class LoginManager : public SingleSysObj<LoginManager> {
 public:
  using LoginCallback = Delegate<void(bool ok, const std::string& message)>;

  static HandlerTable<LoginManager> Handlers();

  void Init() override;

  /// Social network, profile, picture, registration, connect: every way it ends calls the callback once.
  void FBLogin(LoginCallback callback = {});
  /// For a social-network user, downloads or uploads the sync record, whichever side is older.
  void CheckSyncData();
  /// Leaves the social-network account and registers as a guest again.
  void LogoutFB(Delegate<void(bool ok)> callback = {});
  void DoGustLogin(LoginCallback callback = {});
  /// True when a saved social-network login was found and its login started.
  bool DoCheckAutoLogin(LoginCallback callback = {});
  /// Opens the account data and the game database for the device id.
  void InitGuistLogin();
  void GusitLoginInitAcountData();
  /// Moves the guest's stored data to the social-network account and tells the server. Ids that are empty, equal or
  /// no plain names move and delete nothing.
  void CopyGuestDataToAccount(const std::string& socialId);
  /// The socket's login reply: a MessageItem of a PlayerData and a PlayerGD.
  void OnLoginReply(int id, const std::string& json);

  /// Set when the sync check found a guest, or a transfer that it started has ended.
  bool StartCheckSyncFinish = false;
  /// Shows and hides the overlay's loading spinner, which gives up by itself after `witeTime` seconds; the front end
  /// plugs it in.
  Delegate<void(bool isShow, float witeTime)> showLoading;

 private:
  void OnFBLoginMessage();
  void AskProfile();
  void AskPicture(const std::string& name, const std::string& uniqueId);
  void UploadPicture(const std::string& name, const std::string& uniqueId,
                     const std::shared_ptr<const Texture>& picture);
  void RegisterAndConnect(const std::string& name, const std::string& uniqueId, const std::string& headPic);
  void Connect(const std::string& name, const std::string& uniqueId, const std::string& headPic);
  void OnConnected(bool ok, const std::string& reply);
  void FinishLogin(bool ok, const std::string& message);
  void Download();
  void Upload();
  void EndSync();
  void ConnectAndLogin(const std::string& uniqueId, const std::string& gameId);
  void Spinner(bool isShow);

  LoginCallback loginCallback;
};

}  // namespace tindlewick
