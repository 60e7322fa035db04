#include "net/account/LoginManager.h"

#include <filesystem>

#include "data/player/PDM.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerGD.h"
#include "data/stores/AccountDataManager.h"
#include "data/stores/CacheDataManager.h"
#include "data/stores/GameDataBaseManger.h"
#include "engine/Engine.h"
#include "engine/draw/Texture.h"
#include "engine/platform/StoredSettings.h"
#include "framework/MessageManger.h"
#include "framework/Util.h"
#include "framework/definitions/ProjectDefine.h"
#include "framework/definitions/ProjectMessage.h"
#include "framework/definitions/SampleDataKey.h"
#include "framework/extensions/JsonExtend.h"
#include "framework/resources/WWWResouceMannager.h"
#include "helpers/CTuple.h"
#include "helpers/FileWriter.h"
#include "helpers/FunHelper.h"
#include "helpers/JsonHelper.h"
#include "helpers/SafeFile.h"
#include "helpers/messages/MessageItem.h"
#include "helpers/objects/ObjectHelper.h"
#include "net/account/AccountRecords.h"
#include "net/account/LoginSaveInfo.h"
#include "net/account/ServerReply.h"
#include "net/account/UserManager.h"
#include "net/socket/NetProtocol.h"
#include "net/socket/NetworkManager.h"
#include "poker/PokerCF.h"
#include "services/bridge/SDKManager.h"
#include "services/common/PCF.h"
#include "services/social/FacebookManager.h"

namespace tindlewick {
namespace {

namespace fs = std::filesystem;

constexpr int kSuccess = 1;
constexpr float kSpinnerSeconds = 10;
constexpr double kGuestCopyCacheTime = 3600;

/// The body of NetMessage CopyDataGustToFB.
struct GuestCopy {
  std::string GustID;
  std::string FBId;
};
BOOST_DESCRIBE_STRUCT(GuestCopy, (), (GustID, FBId))

/// Reads a payload member, or none with a warning when it has the wrong type.
template <class T>
std::optional<T> Member(const std::optional<Json>& reply, const char* name, const std::string& what) {
  if (!reply) return std::nullopt;
  try {
    return JsonHelper::FromValue<T>(reply->at(name));
  } catch (const JsonError& error) {
    Util::LogWarning(what + " is malformed: " + error.what());
    return std::nullopt;
  }
}

std::string Ids(const std::string& gameId, const std::string& uniqueId) {
  return JsonHelper::ToJson(CTuple<std::string, std::string>{gameId, uniqueId});
}

/// Replaces the folder `to` by the folder `from`. The old `to` is only deleted once `from` stands in its place.
void MoveFolder(const fs::path& from, const fs::path& to) {
  std::error_code missing;
  if (!fs::is_directory(from, missing)) return;
  const fs::path aside = to.string() + ".replaced";
  fs::remove_all(aside);
  if (fs::exists(to)) fs::rename(to, aside);
  fs::rename(from, to);
  fs::remove_all(aside);
}

}  // namespace

HandlerTable<LoginManager> LoginManager::Handlers() {
  return {{&LoginManager::OnFBLoginMessage, ProjectMessage::FBLogin}};
}

void LoginManager::Init() { MessageManger::I().AddEvent(this); }

void LoginManager::Spinner(bool isShow) { FunHelper::SafeInvoke(showLoading, isShow, kSpinnerSeconds); }

// The sync check.

void LoginManager::CheckSyncData() {
  if (PlayerData::r().UserType != PlayerData::kSocialUser) {
    StartCheckSyncFinish = true;
    return;
  }
  const PlayerData& player = PlayerData::r();
  if (player.UniqueId.empty()) return;
  WWWResouceMannager::I().PostRequest(
      ProjectDefine::GetServerPlayerDataVersion(), Ids(player.GameId, player.UniqueId),
      [this](bool ok, const std::string& reply) {
        const std::optional<Json> answer = ServerReply::Payload(ok, reply, {"A"}, "the version reply");
        const std::optional<std::int64_t> server = Member<std::int64_t>(answer, "A", "the version reply");
        if (!server) return;
        const std::int64_t local = PlayerGD::r().Version;
        if (local < *server) return Download();
        if (*server < local) return Upload();
      });
}

void LoginManager::Download() {
  const PlayerData& player = PlayerData::r();
  if (player.GameId.empty() || player.UniqueId.empty()) return EndSync();
  WWWResouceMannager::I().PostRequest(
      ProjectDefine::DownloadPlayerGameDatas(), Ids(player.GameId, player.UniqueId),
      [this](bool ok, const std::string& reply) {
        const std::optional<Json> answer = ServerReply::Payload(ok, reply, {"A", "B"}, "the download reply");
        const std::optional<std::string> data = Member<std::string>(answer, "A", "the download reply");
        const std::optional<std::int64_t> version = Member<std::int64_t>(answer, "B", "the download reply");
        if (data && version) {
          try {
            PokerCF::DecodeSyncData(*data);
            PlayerGD::w().Version = *version;
            MessageManger::SendMessage(ProjectMessage::SyncDataFinish_S2C);
          } catch (const JsonError& error) {
            Util::LogWarning(std::string("the downloaded data is malformed: ") + error.what());
          }
        }
        EndSync();
      });
}

void LoginManager::Upload() {
  const PlayerData& player = PlayerData::r();
  if (player.GameId.empty() || player.UniqueId.empty()) return EndSync();
  const auto body = CTuple<std::string, std::string, std::string, std::int64_t>{
      player.GameId, player.UniqueId, PokerCF::EncodeSyncData(), PlayerGD::r().Version};
  WWWResouceMannager::I().PostRequest(ProjectDefine::UploadPlayerGameDatas(), JsonHelper::ToJson(body),
                                      [this](bool ok, const std::string& reply) {
                                        if (ServerReply::Payload(ok, reply, {}, "the upload reply")) {
                                          MessageManger::SendMessage(ProjectMessage::SyncDataFinish_C2S);
                                        }
                                        EndSync();
                                      });
}

void LoginManager::EndSync() { StartCheckSyncFinish = true; }

void LoginManager::OnFBLoginMessage() {
  PlayerGD::w().Version = 0;
  CheckSyncData();
}

// The social-network connect.

void LoginManager::FBLogin(LoginCallback callback) {
  loginCallback = std::move(callback);
  if (FacebookManager::I().isLogin) return AskProfile();
  FacebookManager::I().Login({this, [this](int code, const std::any& result) {
                                if (code == kSuccess) return AskProfile();
                                const auto* text = std::any_cast<std::string>(&result);
                                Util::LogWarning("facebook login failed: " + (text ? *text : std::string()));
                                FinishLogin(false, "Connect facebook error!");
                              }});
}

void LoginManager::AskProfile() {
  FacebookManager::I().GetUserInfo({this, [this](int code, const Json& info) {
                                      const std::string name = JsonExtend::GetString(info, "name").value_or("");
                                      const std::string id = JsonExtend::GetString(info, "id").value_or("");
                                      if (code != kSuccess || id.empty()) {
                                        return FinishLogin(false, "Get your facebook name,portrait,email fail!");
                                      }
                                      AskPicture(name, id);
                                    }});
}

void LoginManager::AskPicture(const std::string& name, const std::string& uniqueId) {
  Spinner(true);
  FacebookManager::I().GetUserHeadpic(
      {this, [this, name, uniqueId](int code, const std::shared_ptr<const Texture>& picture) {
         if (code != kSuccess || !picture) return FinishLogin(false, "get headpic error!");
         UploadPicture(name, uniqueId, picture);
       }});
}

void LoginManager::UploadPicture(const std::string& name, const std::string& uniqueId,
                                 const std::shared_ptr<const Texture>& picture) {
  std::string jpeg = picture->Pixels().EncodeJpeg();
  const auto onStored = [this, name, uniqueId, jpeg](bool ok, const std::string& storedName) {
    std::string path;
    const std::string fileName = storedName + ".jpg";
    if (ok && !storedName.empty() && SafeFile::IsPlainName(fileName)) {
      try {
        SafeFile::Write(fs::path(ProjectDefine::HeadPicLocalCacheDir()) / fileName, jpeg);
        path = fileName;
      } catch (const std::exception& error) {
        Util::LogWarning(std::string("the picture was not kept: ") + error.what());
      }
    } else if (ok) {
      Util::LogWarning("the picture server named no plain file: " + storedName);
    }
    RegisterAndConnect(name, uniqueId,
                       path.empty() ? UserManager::RandomHeadPic() : ProjectDefine::customHeadPic + path);
  };
  WWWResouceMannager::I().UpLoadFile(ProjectDefine::UploadHeadPicUrl(), AsBytes(jpeg), ".jpg", onStored);
}

void LoginManager::RegisterAndConnect(const std::string& name, const std::string& uniqueId,
                                      const std::string& headPic) {
  UserManager::I().Register([this, name, uniqueId, headPic](bool ok) {
    if (!ok) return FinishLogin(false, "register error!");
    Connect(name, uniqueId, headPic);
  });
}

void LoginManager::Connect(const std::string& name, const std::string& uniqueId, const std::string& headPic) {
  const UserBaseInfo request{.UniqueId = uniqueId, .GameId = PlayerData::r().GameId, .Name = name, .HeadPic = headPic};
  WWWResouceMannager::I().PostRequest(ProjectDefine::ConnectFacebook(), JsonHelper::ToJson(request),
                                      [this](bool ok, const std::string& reply) { OnConnected(ok, reply); });
}

void LoginManager::OnConnected(bool ok, const std::string& reply) {
  const std::optional<Json> answer = ServerReply::Payload(ok, reply, {"A"}, "the connect reply");
  const std::optional<UserBaseInfo> info = Member<UserBaseInfo>(answer, "A", "the connect reply");
  if (!info) return FinishLogin(false, "connect facebook error!");
  PlayerData& player = PlayerData::w();
  player.UniqueId = info->UniqueId;
  player.GameId = info->GameId;
  player.Name = info->Name;
  player.HeadPic = info->HeadPic;
  player.UserType = info->UserType;
  PlayerGD::w().Version = 0;
  MessageManger::SendMessage(ProjectMessage::FBLogin);
  FinishLogin(true, "");
}

void LoginManager::FinishLogin(bool ok, const std::string& message) {
  Spinner(false);
  FunHelper::SafeInvoke(std::exchange(loginCallback, {}), ok, message);
}

// Logout.

void LoginManager::LogoutFB(Delegate<void(bool ok)> callback) {
  PlayerData& player = PlayerData::w();
  player.HeadPic.clear();
  player.UniqueId.clear();
  player.GameId.clear();
  player.Name.clear();
  Spinner(true);
  UserManager::I().Register([this, callback](bool ok) {
    Spinner(false);
    if (ok) {
      PlayerData::w().UserType = PlayerData::kGuest;
      const PlayerData& player = PlayerData::r();
      const auto change = CTuple<std::string, int, std::string>{player.GameId, 2, player.HeadPic};
      WWWResouceMannager::I().PostRequest(ProjectDefine::ChangeBaseInfo(), JsonHelper::ToJson(change));
      MessageManger::SendMessage(ProjectMessage::FBLogout);
    }
    FunHelper::SafeInvoke(callback, ok);
  });
}

// The socket logins.

void LoginManager::InitGuistLogin() {
  const std::string deviceId = SDKManager::I().GetMacAddr();
  AccountDataManager::Init(deviceId);
  GameDataBaseManger::I().Init(deviceId);
}

void LoginManager::GusitLoginInitAcountData() {
  std::string userId = Engine::I().Stored().GetString(SampleDataKey::gustPlayerFaceBookId);
  if (userId.empty()) userId = SDKManager::I().GetMacAddr();
  AccountDataManager::Init(userId);
  if (PlayerData::r().UniqueId.empty()) PlayerData::w().UniqueId = userId;
}

void LoginManager::DoGustLogin(LoginCallback callback) {
  loginCallback = std::move(callback);
  InitGuistLogin();
  if (PlayerData::r().Name.empty()) PlayerData::w().Name = PDM::GetPlayerName();
  if (PlayerData::r().HeadPic.empty()) PlayerData::w().HeadPic = UserManager::RandomHeadPic();
  ConnectAndLogin(SDKManager::I().GetMacAddr(), PlayerData::r().GameId);
}

bool LoginManager::DoCheckAutoLogin(LoginCallback callback) {
  const std::optional<LoginSaveInfo> saved = LoginSaveInfo::Get();
  if (!saved || saved->GameId.empty() || saved->UniqueId.empty() || saved->UserType != PlayerData::kSocialUser) {
    return false;
  }
  loginCallback = std::move(callback);
  AccountDataManager::Init(saved->UniqueId);
  GameDataBaseManger::I().Init(saved->UniqueId);
  ConnectAndLogin(saved->UniqueId, saved->GameId);
  return true;
}

void LoginManager::ConnectAndLogin(const std::string& uniqueId, const std::string& gameId) {
  NetworkManager::I().SendConnect({this, [this, uniqueId, gameId](bool ok) {
                                     if (!ok) return FinishLogin(false, "");
                                     PCF::CheckVesion([uniqueId, gameId](const std::string&, bool, bool) {
                                       if (gameId.empty()) return;
                                       const Loginc_C2S login{uniqueId, gameId, PlayerGD::r().Version};
                                       NetworkManager::I().SendStringMessage(NetMessage::Login,
                                                                             JsonHelper::ToJson(login));
                                     });
                                   }});
}

void LoginManager::OnLoginReply(int, const std::string& json) {
  const std::optional<Json> answer = ServerReply::Payload(true, json, {"A", "B"}, "the login reply");
  const std::optional<PlayerData> player = Member<PlayerData>(answer, "A", "the login reply");
  const std::optional<PlayerGD> record = Member<PlayerGD>(answer, "B", "the login reply");
  if (!player || !record) return FinishLogin(false, "Login error!");
  if (!PlayerGD::IsBalanceInRange(record->CoinCount)) {
    Util::LogWarning("the login reply is malformed: it has a negative balance");
    return FinishLogin(false, "Login error!");
  }
  ObjectHelper::LCBFN(*player, PlayerData::w());
  PlayerGD& game = PlayerGD::w();
  // What a round on this device decided and has not paid yet is the device's own, whatever balance it is paid into.
  const std::int64_t unsettled = game.UnsettledCoins;
  ObjectHelper::LCBFN(*record, game);
  game.UnsettledCoins = unsettled;
  const DateTime sent = game.LGSBT;
  game.LGSBT =
      DateTime(sent.Year(), sent.Month(), sent.Day(), sent.Hour(), sent.Minute(), sent.Second(), DateTimeKind::Utc);
  const PlayerData& saved = PlayerData::r();
  LoginSaveInfo::Save(saved.UniqueId, saved.GameId, saved.UserType);
  NetworkManager::I().SendStringMessage(NetMessage::GetConfigFiles, "");
}

// The account copy.

void LoginManager::CopyGuestDataToAccount(const std::string& socialId) {
  const std::string deviceId = SDKManager::I().GetMacAddr();
  if (deviceId.empty() || socialId.empty() || deviceId == socialId || !SafeFile::IsPlainName(deviceId) ||
      !SafeFile::IsPlainName(socialId)) {
    Util::LogWarning("the guest data is not copied to the account \"" + socialId + "\"");
    return;
  }
  CacheDataManager::I().Cache(SampleDataKey::FBPlayerData, PlayerData::r(), kGuestCopyCacheTime);
  try {
    // A write of the guest's account file may still be on its way.
    FileWriter::Finish();
    MoveFolder(AccountDataManager::accountDataDir() / deviceId, AccountDataManager::accountDataDir() / socialId);
    MoveFolder(GameDataBaseManger::dataBaseDir() / deviceId, GameDataBaseManger::dataBaseDir() / socialId);
  } catch (const fs::filesystem_error& error) {
    Util::LogWarning(std::string("the guest data could not be moved: ") + error.what());
    return;
  }
  NetworkManager::I().SendStringMessage(NetMessage::CopyDataGustToFB,
                                        JsonHelper::ToJson(GuestCopy{deviceId, socialId}));
}

}  // namespace tindlewick
