/*
 * Runs the account code against loopback servers: syncing the game record, connecting and leaving
 * a social account, looking up players, moving guest data and logging in over the socket.
 * ServerAccount points the global configuration at its HTTP server and records bus news and
 * spinner changes. SocialConnect adds scripted replies and a scripted social network, and
 * SocketLoginThreaded adds a socket server. A typical test scripts replies, starts an action, lets
 * Settle drive frames until the traffic ends, then checks the requests sent and the local records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/PlayerData.h"
#include "data/player/PlayerGD.h"
#include "data/stores/AccountDataManager.h"
#include "data/stores/GameDataBaseManger.h"
#include "engine/draw/Texture.h"
#include "engine/http/HttpClient.h"
#include "framework/MessageManger.h"
#include "framework/definitions/AppConst.h"
#include "framework/definitions/ProjectDefine.h"
#include "framework/definitions/ProjectMessage.h"
#include "helpers/JsonHelper.h"
#include "helpers/SafeFile.h"
#include "net/account/LoginManager.h"
#include "net/account/LoginSaveInfo.h"
#include "net/account/UserManager.h"
#include "net/socket/NetworkManager.h"
#include "services/bridge/SDKManager.h"
#include "support/Driver.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackSocketServer.h"
#include "support/ScriptedSocialNetwork.h"
#include "support/WireFrames.h"

namespace tindlewick {
namespace {

namespace fs = std::filesystem;
using Reply = LoopbackHttpServer::Reply;
using testing::ElementsAre;

/// The bus messages of the account, in order.
struct AccountNews {
  // The listed methods take no argument and merely note their message, so a test can compare the
  // whole sequence and notice a message that is sent twice.
  static HandlerTable<AccountNews> Handlers() {
    return {
        {&AccountNews::OnUploaded, ProjectMessage::SyncDataFinish_C2S},
        {&AccountNews::OnDownloaded, ProjectMessage::SyncDataFinish_S2C},
        {&AccountNews::OnLogin, ProjectMessage::FBLogin},
        {&AccountNews::OnLogout, ProjectMessage::FBLogout},
    };
  }
  void OnUploaded() { seen.emplace_back("uploaded"); }
  void OnDownloaded() { seen.emplace_back("downloaded"); }
  void OnLogin() { seen.emplace_back("login"); }
  void OnLogout() { seen.emplace_back("logout"); }
  std::vector<std::string> seen;
};

class ServerAccount : public testing::Test {
 protected:
  ServerAccount() {
    AccountDataManager::Init("gust");
    SDKManager::I().Init();
    AppConst::WebServerIp = AppConst::ResServerIp = "127.0.0.1";
    // The port is whatever follows the last colon, since the scheme of the URL has a colon too.
    AppConst::WebServerPort = AppConst::ResServerPort = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
    MessageManger::I().AddEvent(&news);
    LoginManager::I().showLoading = [this](bool isShow, float witeTime) {
      // Both showing and hiding are recorded in order, so a test can tell a spinner left on from
      // one that was hidden.
      spinner.push_back(isShow);
      if (isShow) {
        EXPECT_EQ(witeTime, 10);
      }
    };
  }
  // The bus outlives the fixture, so the listener has to leave it before its members are
  // destroyed.
  ~ServerAccount() override { MessageManger::I().RemoveEvent(&news); }

  /// Until every request, and all that follows from it, has been answered.
  void Settle() {
    // Counts idle frames in a row and starts again at 0 whenever a request is under way. One idle
    // frame proves nothing, because an answer may lead to another request and player lookups wait
    // a few frames before they are sent. Six in a row are taken as the end.
    int idleFrames = 0;
    app.WaitInRealTime([&] { return (idleFrames = Engine::I().Http().IsIdle() ? idleFrames + 1 : 0) > 5; });
  }

  /// The JSON that a request posted, which travels form-escaped as a whole.
  static Json Posted(const LoopbackHttpServer::Request& request) {
    // The whole JSON text arrives as the name of the first form field, not as its value. A request
    // without fields gives a null Json.
    return request.fields.empty() ? Json() : Json::parse(request.fields.begin()->first);
  }

  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) paths.push_back(request.path);
    return paths;
  }

  // Turns the current records into those of a connected user without any traffic. The version
  // given is the local side of the comparison that CheckSyncData makes with the server.
  static void BecomeSocialUser(std::int64_t version) {
    PlayerData& player = PlayerData::w();
    player.UserType = PlayerData::kSocialUser;
    player.GameId = "g1";
    player.UniqueId = "fb1";
    PlayerGD::w().Version = version;
  }

  // Members are destroyed in reverse order, so the server, declared first, is still there while
  // the driver shuts down.
  LoopbackHttpServer server;
  Driver app;
  AccountNews news;
  std::vector<bool> spinner;
  LoginManager& login = LoginManager::I();
};

TEST_F(ServerAccount, TheNewerSideReplacesTheOlder) {
  // The first three members are the input, the local version and the two scripted replies. The
  // others are what must be seen afterwards: requests, bus news, and the coins and version of the
  // local record.
  struct Case {
    std::int64_t local;
    Reply versionReply;
    Reply downloadReply;
    std::vector<std::string> paths;
    std::vector<std::string> news;
    std::int64_t coins;
    std::int64_t version;
  };
  const Reply server7{.body = R"({"SC":1,"A":7})"};
  // The record travels as JSON text inside a JSON string, hence the escaped quotes, with its
  // version beside it in B.
  const Reply data{.body = R"({"SC":1,"A":"{\"CoinCount\":123,\"VipLevel\":3,\"IsRemoveAd\":true}","B":7})"};
  const std::string query = "/Player/GetServerPlayerDataVersion";
  const std::string download = "/Player/DownloadPlayerGameDatas";
  // Against server version 7, a local 5 downloads, a local 9 uploads and a local 7 does nothing
  // more. The other rows fail in turn: an HTTP error, SC 0, a missing version, a download without
  // its version and one that is not JSON. Each of them must leave the 2000 coins and version 5
  // untouched and send no news.
  const std::vector<Case> cases = {
      {5, server7, data, {query, download}, {"downloaded"}, 123, 7},
      {9, server7, {}, {query, "/Player/UploadPlayerGameDatas"}, {"uploaded"}, 2000, 9},
      {7, server7, {}, {query}, {}, 2000, 7},
      {5, {.status = 500}, {}, {query}, {}, 2000, 5},
      {5, {.body = R"({"SC":0,"A":9})"}, {}, {query}, {}, 2000, 5},
      {5, {.body = R"({"SC":1})"}, {}, {query}, {}, 2000, 5},
      {5, server7, {.body = R"({"SC":1,"A":"{\"CoinCount\":123}"})"}, {query, download}, {}, 2000, 5},
      {5, server7, {.body = R"({"SC":1,"A":"not json","B":7})"}, {query, download}, {}, 2000, 5},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.local);
    // A server for each case starts with an empty request list, so the paths compared below belong
    // to this case alone. The port has to be moved to it before the sync begins.
    LoopbackHttpServer fresh;
    AppConst::WebServerPort = std::stoi(fresh.Url().substr(fresh.Url().rfind(':') + 1));
    fresh.On(query, test.versionReply);
    fresh.On(download, test.downloadReply);
    fresh.On("/Player/UploadPlayerGameDatas", {.body = R"({"SC":1})"});
    PlayerGD& record = PlayerGD::w();
    // The record is shared by the whole process and the first case overwrites it with 123 coins,
    // so each round sets it anew.
    record.CoinCount = 2000;
    record.VipLevel = 1;
    record.IsBuyRemoveAd = false;
    BecomeSocialUser(test.local);
    news.seen.clear();
    login.StartCheckSyncFinish = false;

    login.CheckSyncData();
    Settle();
    app.Step(3);
    std::vector<std::string> paths;
    for (const auto& request : fresh.Requests()) paths.push_back(request.path);
    EXPECT_EQ(paths, test.paths);
    EXPECT_EQ(news.seen, test.news);
    EXPECT_EQ(PlayerGD::r().CoinCount, test.coins);
    EXPECT_EQ(PlayerGD::r().Version, test.version);
    EXPECT_EQ(Posted(fresh.Requests().at(0)), Json::parse(R"({"A":"g1","B":"fb1"})"));
    if (test.paths.size() > 1) {
      // Checked just for the cases that went on to a second request.
      EXPECT_TRUE(login.StartCheckSyncFinish);
      if (test.paths[1] == "/Player/UploadPlayerGameDatas") {
        // The upload carries the two ids, the record as JSON text in C and its version in D.
        EXPECT_EQ(Posted(fresh.Requests().at(1)),
                  Json::parse(R"({"A":"g1","B":"fb1","C":"{\"CoinCount\":2000,\"VipLevel\":1,\"IsRemoveAd\":false}",)"
                              R"("D":9})"));
      }
    }
  }
}

TEST_F(ServerAccount, AGuestIsNotSynced) {
  login.CheckSyncData();
  // The flag is set within the call itself, before any frame runs, so code waiting for the sync is
  // not held up for a guest.
  EXPECT_TRUE(login.StartCheckSyncFinish);
  Settle();
  EXPECT_TRUE(server.Requests().empty());
}

class SocialConnect : public ServerAccount {
 protected:
  // Scripts a chain that succeeds at every stage. Tests replace single replies or fields of the
  // network afterwards to make one stage fail. The version 0 at the end leads to neither a
  // download nor an upload.
  SocialConnect() {
    network.picture = std::make_shared<Texture>(Picture::Filled(8, 8, {10, 200, 10, 255}));
    server.On("/uploadpic", {.body = "0123abcd"});
    server.On("/Player/Register", {.body = R"({"SC":1,"A":"g77","B":"invite","C":"friend"})"});
    server.On("/Player/ConnectFacebook",
              {.body = R"({"SC":1,"A":{"UniqueId":"fb42","GameId":"g77","Name":"Ann","HeadPic":"10123abcd.jpg",)"
                       R"("Level":1,"UserType":2}})"});
    server.On("/Player/GetServerPlayerDataVersion", {.body = R"({"SC":1,"A":0})"});
  }

  /// The answers of the callback.
  std::vector<std::string> Connect() {
    // Keeps each answer instead of the last one, so a callback that is run twice shows up as a
    // second element.
    std::vector<std::string> answers;
    login.FBLogin([&](bool ok, const std::string& message) { answers.push_back((ok ? "ok " : "failed ") + message); });
    Settle();
    app.Step(5);
    return answers;
  }

  ScriptedSocialNetwork& network = ScriptedSocialNetwork::PlugIn();
};

TEST_F(SocialConnect, TheWholeChainConnectsTheAccountAndSyncs) {
  EXPECT_THAT(Connect(), ElementsAre("ok "));
  // The order matters, because each stage needs the one before: the picture's name and the game id
  // both appear in the connect request.
  EXPECT_THAT(Paths(), ElementsAre("/uploadpic", "/Player/Register", "/Player/ConnectFacebook",
                                   "/Player/GetServerPlayerDataVersion"));
  const auto requests = server.Requests();
  EXPECT_EQ(requests[0].parts.at("extend").content, ".jpg");
  // Registration still uses the identity of the device. The social id first appears in the connect
  // request after it.
  EXPECT_EQ(Posted(requests[1]).at("UniqueId"), SDKManager::I().GetMacAddr());
  EXPECT_EQ(Posted(requests[1]).at("UserType"), 1);
  // Level and UserType go out as 0, and the user type stored below is the one from the server's
  // reply.
  EXPECT_EQ(Posted(requests[2]), Json::parse(R"({"UniqueId":"fb42","GameId":"g77","Name":"Ann",)"
                                             R"("HeadPic":"10123abcd.jpg","Level":0,"UserType":0})"));
  const PlayerData& player = PlayerData::r();
  EXPECT_EQ(player.UniqueId, "fb42");
  EXPECT_EQ(player.GameId, "g77");
  EXPECT_EQ(player.InviteCode, "invite");
  EXPECT_EQ(player.HeadPic, "10123abcd.jpg");
  EXPECT_EQ(player.UserType, PlayerData::kSocialUser);
  // The cached file bears the name the upload returned, while HeadPic puts a 1 in front of it.
  EXPECT_TRUE(fs::exists(fs::path(ProjectDefine::HeadPicLocalCacheDir()) / "0123abcd.jpg"));
  EXPECT_THAT(news.seen, ElementsAre("login"));
  EXPECT_THAT(spinner, ElementsAre(true, false));
}

TEST_F(SocialConnect, APictureThatIsNotKeptStillConnectsWithTheBuiltInOne) {
  for (const Reply& reply : {Reply{.status = 500}, Reply{.body = "../../gameData"}, Reply{.body = ""}}) {
    server.On("/uploadpic", reply);
    // A known game id makes registration unnecessary, so each round goes from the picture straight
    // to connecting.
    PlayerData::w().GameId = "g77";
    const std::size_t before = server.Requests().size();
    EXPECT_THAT(Connect(), ElementsAre("ok "));
    ASSERT_GT(server.Requests().size(), before);
    Json connect;
    for (const auto& request : server.Requests()) {
      // The request list grows over the rounds, so the loop keeps the last match, which is the one
      // from this round.
      if (request.path == "/Player/ConnectFacebook") connect = Posted(request);
    }
    EXPECT_EQ(connect.value("HeadPic", ""), "01");
  }
  EXPECT_FALSE(fs::exists(fs::path(ProjectDefine::HeadPicLocalCacheDir()) / "0123abcd.jpg"));
  // Used as a file name, the second reply would climb two folders out of the cache, so nothing may
  // be written there.
  EXPECT_FALSE(fs::exists(fs::path(ProjectDefine::HeadPicLocalCacheDir()) / "../../gameData.jpg"));
}

TEST_F(SocialConnect, EveryFailureAnswersOnceAndHidesTheSpinner) {
  // Each attempt gets one stage further than the one before: login, profile, picture,
  // registration, connection. The replies and codes set for earlier stages stay in force for the
  // later attempts.
  network.loginCode = 0;
  EXPECT_THAT(Connect(), ElementsAre("failed Connect facebook error!"));
  network.loginCode = 1;
  // The profile has a name but no id, which is enough to refuse it.
  network.info = {{"name", "Ann"}};
  EXPECT_THAT(Connect(), ElementsAre("failed Get your facebook name,portrait,email fail!"));
  network.info = {{"name", "Ann"}, {"id", "fb42"}};
  network.pictureCode = 0;
  EXPECT_THAT(Connect(), ElementsAre("failed get headpic error!"));
  network.pictureCode = 1;
  // The reply reports success but lacks B and C, and an incomplete registration counts as a
  // failure.
  server.On("/Player/Register", {.body = R"({"SC":1,"A":"g77"})"});
  EXPECT_THAT(Connect(), ElementsAre("failed register error!"));
  server.On("/Player/Register", {.body = R"({"SC":1,"A":"g77","B":"","C":""})"});
  server.On("/Player/ConnectFacebook", {.body = R"({"SC":1,"A":"no record"})"});
  EXPECT_THAT(Connect(), ElementsAre("failed connect facebook error!"));
  EXPECT_TRUE(news.seen.empty());
  // Five attempts show the spinner three times, which fits a spinner that starts once the profile
  // has been read. The first two attempts end before that.
  EXPECT_EQ(std::ranges::count(spinner, true), 3);
  EXPECT_FALSE(spinner.back());
  EXPECT_EQ(PlayerData::r().UserType, PlayerData::kGuest);
}

TEST_F(SocialConnect, LogoutRegistersANewGuest) {
  server.On("/Player/ChangeBaseInfo", {.body = R"({"SC":1})"});
  BecomeSocialUser(4);
  // Stays empty until the callback runs, which tells a missing answer from a negative one.
  std::optional<bool> answer;
  login.LogoutFB([&](bool ok) { answer = ok; });
  Settle();
  app.Step(3);
  EXPECT_EQ(answer, true);
  // The user had game id g1, and a known id would skip registration. The Register request
  // therefore shows that logging out gave it up, and the next request already uses the new g77.
  EXPECT_THAT(Paths(), ElementsAre("/Player/Register", "/Player/ChangeBaseInfo"));
  EXPECT_EQ(Posted(server.Requests()[1]), Json::parse(R"({"A":"g77","B":2,"C":"01"})"));
  EXPECT_EQ(PlayerData::r().UserType, PlayerData::kGuest);
  EXPECT_THAT(PlayerData::r().Name, testing::MatchesRegex("G_[0-9]{6}"));
  EXPECT_THAT(news.seen, ElementsAre("logout"));
}

TEST_F(ServerAccount, BaseInfoAsksOnceForTheIdsOfAFewFrames) {
  server.On("/Player/GetPlayersBaseInfo",
            {.body = R"({"SC":1,"A":[{"UniqueId":"u","GameId":"X","Name":"Xan","HeadPic":"02","Level":4,"UserType":1},)"
                     R"({"UniqueId":"v","GameId":"Y","Name":"Yul","HeadPic":"03","Level":2,"UserType":1}]})"});
  std::vector<std::string> answers;
  const auto record = [&](const UserBaseInfo& info) { answers.push_back(info.Name); };
  // X is asked for twice and Y once before anything is sent, so the three questions should share
  // one request that names each id once.
  UserManager::I().BaseInfo("X", record);
  UserManager::I().BaseInfo("Y", record);
  UserManager::I().BaseInfo("X", record);
  app.Step(3);
  // Three frames later the ids are still being gathered. Settle below waits long enough for the
  // request to leave and be answered.
  EXPECT_TRUE(server.Requests().empty());
  Settle();
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(Posted(server.Requests()[0]), Json::parse(R"(["X","Y"])"));
  // Answers are grouped by player, not given in the order asked: both callbacks for X run before
  // the one for Y.
  EXPECT_THAT(answers, ElementsAre("Xan", "Xan", "Yul"));

  UserManager::I().BaseInfo("X", record);
  // X is known by now, so the callback runs inside the call, with no frame and no request in
  // between.
  EXPECT_EQ(answers.size(), 4u);
  Settle();
  EXPECT_EQ(server.Requests().size(), 1u);

  // A game id already known needs no registration.
  std::optional<bool> registered;
  PlayerData::w().GameId = "g5";
  UserManager::I().Register([&](bool ok) { registered = ok; });
  EXPECT_EQ(registered, true);
}

TEST_F(ServerAccount, TheGuestCopyMovesOnlyBetweenPlainDistinctIds) {
  const std::string device = SDKManager::I().GetMacAddr();
  // With an empty device id the paths below would name the accounts folder itself, so the test
  // stops here.
  ASSERT_FALSE(device.empty());
  const fs::path accounts = AccountDataManager::accountDataDir();
  fs::create_directories(accounts / device);
  fs::create_directories(accounts / "keep");
  SafeFile::Write(accounts / device / "mine", "guest");
  SafeFile::Write(accounts / "keep" / "theirs", "kept");
  // None of these may start a move: an empty id, the guest's own folder as its target, the parent
  // folder, and two ids that contain a path.
  for (const std::string& bad :
       {std::string(), device, std::string(".."), std::string("../keep"), std::string("a/b")}) {
    login.CopyGuestDataToAccount(bad);
  }
  EXPECT_EQ(SafeFile::Read(accounts / device / "mine"), "guest");
  EXPECT_EQ(SafeFile::Read(accounts / "keep" / "theirs"), "kept");

  // The target folder is replaced as a whole, not merged, so theirs disappears. The guest folder
  // is gone afterwards too.
  login.CopyGuestDataToAccount("keep");
  EXPECT_EQ(SafeFile::Read(accounts / "keep" / "mine"), "guest");
  EXPECT_FALSE(fs::exists(accounts / "keep" / "theirs"));
  EXPECT_FALSE(fs::exists(accounts / device));
  // With no source left, nothing more is deleted.
  login.CopyGuestDataToAccount("keep");
  // The first move used up the source. Clearing the target before looking for a source would
  // destroy the one remaining copy.
  EXPECT_EQ(SafeFile::Read(accounts / "keep" / "mine"), "guest");
}

class SocketLoginThreaded : public ServerAccount {
 protected:
  // The base constructor has already set the web addresses. This one adds the game server's
  // address and the version reply, which a login asks for over HTTP before it uses the socket.
  SocketLoginThreaded() {
    AppConst::ServerIp = "127.0.0.1";
    AppConst::ServerPort = socket.Port();
    server.On("/Info/ApkLastVersion", {.body = R"({"Version":"1.0.3"})"});
  }

  std::vector<std::string> answers;
  LoginManager::LoginCallback record = [this](bool ok, const std::string& message) {
    answers.push_back((ok ? "ok " : "failed ") + message);
  };
  LoopbackSocketServer socket;
};

TEST_F(SocketLoginThreaded, AGuestLogsInOverTheSocketAndKeepsTheServersRecord) {
  PlayerData::w().GameId = "g9";
  PlayerGD::w().UnsettledCoins = 25;
  PlayerGD::w().Version = 12;
  login.DoGustLogin(record);
  // The number is the total received so far, so each later wait asks for one more and reads the
  // newest at the index below it.
  const Wire::Message sent = socket.AwaitMessages(app, 1).at(0);
  EXPECT_EQ(sent.code, 2);
  EXPECT_EQ(Json::parse(sent.Text()),
            Json({{"UniqueId", SDKManager::I().GetMacAddr()}, {"GameId", "g9"}, {"Version", 12}}));
  EXPECT_THAT(Paths(), ElementsAre("/Info/ApkLastVersion"));

  // The reply is handed to the login code directly rather than sent through the socket, so its
  // effects can be checked at once. It names a social user although a guest logged in.
  login.OnLoginReply(2, R"({"SC":1,"A":{"UniqueId":"fb5","GameId":"g9","UserType":2,"Name":"Bo"},)"
                        R"("B":{"CoinCount":4321,"UnsettledCoins":900,"LGSBT":"2025-03-01T08:00:00.250"}})");
  EXPECT_EQ(PlayerData::r().Name, "Bo");
  EXPECT_EQ(PlayerGD::r().CoinCount, 4321);
  // The server's 900 is ignored and the local 25 kept, while CoinCount is taken from the server.
  EXPECT_EQ(PlayerGD::r().UnsettledCoins, 25) << "what a round here decided stays the device's";
  EXPECT_EQ(PlayerGD::r().LGSBT.Kind(), DateTimeKind::Utc);
  // The text carries no zone and is read as UTC, and its quarter of a second is dropped.
  EXPECT_EQ(PlayerGD::r().LGSBT, DateTime(2025, 3, 1, 8, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(socket.AwaitMessages(app, 2).at(1).code, 23);
  const std::optional<LoginSaveInfo> saved = LoginSaveInfo::Get();
  // Stops here if nothing was saved, since the lines below read through the optional.
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->UniqueId, "fb5");
  EXPECT_EQ(saved->UserType, 2);

  // The saved login logs in by itself.
  EXPECT_TRUE(login.DoCheckAutoLogin(record));
  // The id sent is the saved fb5 and no longer that of the device.
  EXPECT_EQ(Json::parse(socket.AwaitMessages(app, 3).at(2).Text()).at("UniqueId"), "fb5");

  // A negative coin count makes the whole reply invalid. It is applied completely or not at all,
  // so even the new name, which is fine by itself, is not taken over.
  login.OnLoginReply(2, R"({"SC":1,"A":{"Name":"Al"},"B":{"CoinCount":-1,"VipLevel":0}})");
  EXPECT_THAT(answers, ElementsAre("failed Login error!"));
  EXPECT_EQ(PlayerData::r().Name, "Bo");
  EXPECT_EQ(PlayerGD::r().CoinCount, 4321);
  EXPECT_EQ(PlayerGD::r().VipLevel, 1);
  // Without a B part there is no game record, and again the player data stays as it was.
  login.OnLoginReply(2, R"({"SC":1,"A":{}})");
  EXPECT_EQ(PlayerData::r().Name, "Bo");
}

TEST_F(SocketLoginThreaded, ARefusedConnectionFailsTheLoginOnce) {
  // No login has been saved, so this returns false and leaves the callback alone. The single
  // answer below comes from the guest login.
  EXPECT_FALSE(login.DoCheckAutoLogin(record));
  AppConst::ServerPort = LoopbackSocketServer::RefusingPort();
  login.DoGustLogin(record);
  app.WaitInRealTime([&] { return !answers.empty(); });
  // Runs on for five frames after the first answer, so that a second one would be caught.
  app.Step(5);
  EXPECT_THAT(answers, ElementsAre("failed "));
}

}  // namespace
}  // namespace tindlewick
