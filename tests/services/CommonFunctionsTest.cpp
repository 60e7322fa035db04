/*
 * Exercises the PCF helpers against a real HTTP server on the loopback interface, a temporary
 * photo file and the player's stored data. The fixture points the web ports, the tracking link and
 * the photo picker at these before a test begins. Load() and Choose() turn callbacks into plain
 * return values by calling Settle(), which keeps the engine running until the requests have died
 * down. A test first sets the server's reply, then makes the call, and then checks the answer, the
 * recorded requests and the cache folder. The plain tests at the end cover values and task queues,
 * which need no server.
 */
#include "data/player/PlayerData.h"
#include "data/player/PlayerGD.h"
#include "data/stores/AccountDataManager.h"
#include "engine/http/HttpClient.h"
#include "framework/Util.h"
#include "framework/definitions/AppConst.h"
#include "framework/definitions/ProjectDefine.h"
#include "helpers/SafeFile.h"
#include "services/ServicesTesting.h"
#include "services/bridge/SDKManager.h"
#include "services/common/PCF.h"
#include "support/LoopbackHttpServer.h"

namespace tindlewick {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Reply = LoopbackHttpServer::Reply;

// A downloaded picture is named by 32 hexadecimal digits and ".jpg"; the tests below bend this
// form to get names that must be refused.
const std::string kDigest = "0123456789abcdef0123456789abcdef";
const std::string kName = kDigest + ".jpg";

std::string Jpeg(int width, int height) { return Picture::Filled(width, height, {200, 30, 30, 255}).EncodeJpeg(); }

class CommonFunctions : public testing::Test {
 protected:
  CommonFunctions() {
    AccountDataManager::Init("gust");
    SDKManager::I().Init();
    // The port is whatever follows the last colon of the server's address. This can run here
    // because all members are built before the constructor's body.
    AppConst::WebServerPort = AppConst::ResServerPort = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
  }

  /// Until every request, and all that follows from it, has been answered.
  void Settle() {
    int idleFrames = 0;
    // One idle frame is not enough, since an answer may start the next request. The count falls
    // back to 0 at each busy frame, so it takes three idle ones in a row. The wait is in real time
    // because the server answers through real sockets.
    app.WaitInRealTime([&] { return (idleFrames = Engine::I().Http().IsIdle() ? idleFrames + 1 : 0) > 2; });
  }

  /// The picture's width, 0 for an empty one, and none without an answer.
  std::optional<float> Load(const std::string& reference) {
    std::optional<float> width;
    // The callback writes to a local variable, so it has to run before Load() returns; Settle()
    // sees to that.
    PCF::LoadHeadPic([&](const Sprite& picture) { width = picture ? picture->size.x : 0; }, reference);
    Settle();
    return width;
  }

  std::string Choose(void (*choose)(PCF::HeadPicCallback)) {
    std::string answer = "no answer";
    // A failure appends the reference too, so that a failed call which still hands out a name does
    // not compare equal to "failed".
    choose([&](bool ok, const std::string& headPic) { answer = ok ? headPic : "failed" + headPic; });
    Settle();
    return answer;
  }

  static std::vector<std::string> Cached() {
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code a missing folder lists as empty instead of throwing.
    for (const auto& file : fs::directory_iterator(ProjectDefine::HeadPicLocalCacheDir(), missing)) {
      names.push_back(file.path().filename());
    }
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::ranges::sort(names);
    return names;
  }

  LoopbackHttpServer server;
  TempFolder outside;
  fs::path photo = outside / "photo.png";
  // Its settings contain the server's address and the photo's path, so `app` must stay declared
  // after both.
  Driver app{{.settings = R"({"links": {"installTracking": ")" + server.Url() + R"("}, "standIns": {"photoFile": ")" +
                          photo.string() + "\"}}"}};
};

TEST_F(CommonFunctions, AHeadPictureIsBuiltInOrDownloadedOnce) {
  // The first character tells the kind: 0 is followed by the number of a built-in picture and 1 by
  // a file name. Number 12 exists and 13 does not, which gives an empty picture, while an unknown
  // kind such as 2 gets no answer at all.
  EXPECT_EQ(Load(""), 128);
  EXPECT_EQ(Load("012"), 128);
  EXPECT_EQ(Load("013"), 0);
  EXPECT_EQ(Load("1"), 0);
  EXPECT_EQ(Load("2x"), std::nullopt);

  server.On("/downloadpic/" + kName, {.body = Jpeg(40, 30)});
  EXPECT_EQ(Load("1" + kName), 40);
  EXPECT_THAT(Cached(), ElementsAre(kName));
  // An hour later the picture comes from the cache, as the single request shows, and this use
  // renews its last access time.
  app.clock.ShiftWallTime(1h);
  EXPECT_EQ(Load("1" + kName), 40);
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_LT(DateTime::Now() - PCF::GetFileLastAccessTime(kName), TimeSpan(1min));
}

TEST_F(CommonFunctions, AHostileNameGoesNowhereAndAHostileDownloadIsNotCached) {
  // A real picture lies in the cache's root and the picture folder exists, so a name that leaves
  // the folder has to be refused for its form and not for want of a file.
  SafeFile::Write(AppConst::CacheDir() + kName, Jpeg(8, 8));
  fs::create_directories(ProjectDefine::HeadPicLocalCacheDir());
  // The variants cover path parts, a query, a missing or wrong ending, 33 and 31 digits, a letter
  // that is no hexadecimal digit, and a trailing NUL, which std::string keeps as a real character.
  for (const std::string& name : {"../" + kName, kName + "/..", kName + "?x", kDigest, kDigest + ".png", "0" + kName,
                                  kName.substr(1), "g" + kName.substr(1), kName + '\0'}) {
    EXPECT_EQ(Load("1" + name), 0) << name;
  }
  EXPECT_THAT(server.Requests(), IsEmpty());

  // A bad download gives no answer, unlike a refused name, which gives an empty picture. The 404
  // and the cut-off reply carry picture data to show that the data alone is not enough.
  for (const Reply& reply : {Reply{.body = "<html>"}, Reply{.body = ""}, Reply{.status = 404, .body = Jpeg(8, 8)},
                             Reply{.body = Jpeg(8, 8), .cutOff = true}}) {
    server.On("/downloadpic/" + kName, reply);
    EXPECT_EQ(Load("1" + kName), std::nullopt);
  }
  EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(CommonFunctions, APhotoIsUploadedAndCachedUnderTheServersNameIfThatIsADigest) {
  // The photo file does not exist yet, so nothing is chosen and the callback stays silent.
  EXPECT_EQ(Choose(PCF::CoustomHeadPic), "no answer");
  SafeFile::Write(photo, Picture::Filled(60, 40, {0, 200, 0, 255}).EncodePng());
  // The first reply holds a valid digest under an error status; the others succeed but hold no
  // digest, and using them as file names could leave the cache folder.
  for (const Reply& reply : {Reply{.status = 500, .body = kDigest}, Reply{.body = "../../gameData"}, Reply{.body = ""},
                             Reply{.body = kDigest + "/../x"}}) {
    server.On("/uploadpic", reply);
    EXPECT_EQ(Choose(PCF::CoustomHeadPic), "failed") << reply.body;
  }
  EXPECT_THAT(Cached(), IsEmpty());

  // The line break after the digest is dropped before the name is built.
  server.On("/uploadpic", {.body = kDigest + "\n"});
  EXPECT_EQ(Choose(PCF::CoustomHeadPic), "1" + kName);
  const auto upload = server.Requests().back().parts;
  EXPECT_EQ(upload.at("extend").content, ".jpg");
  EXPECT_EQ(upload.at("file").content, SafeFile::Read(ProjectDefine::HeadPicLocalCacheDir() + kName));
  // This comes from the cache, as the server has no reply set for the download. The 60 by 40 photo
  // is now 40 wide.
  EXPECT_EQ(Load("1" + kName), 40);
}

TEST_F(CommonFunctions, ThePurgeSparesFreshPicturesAndThePlayersOwn) {
  const std::string cache = ProjectDefine::HeadPicLocalCacheDir();
  // The folder does not exist yet, and purging it must do no harm.
  PCF::DeleteTimeOutFile(cache, 1min);
  SafeFile::Write(photo, Jpeg(20, 20));
  const std::string old = Choose(PCF::LocalCoustomHeadPic);
  // Different contents give different digests, so this second picture does not overwrite the
  // first.
  SafeFile::Write(photo, Jpeg(30, 30));
  const std::string own = Choose(PCF::LocalCoustomHeadPic);
  EXPECT_EQ(own, "1" + Util::MD5file(cache + own.substr(1)) + ".jpg");
  EXPECT_NE(own, old);
  PlayerData::w().HeadPic = own;

  // Both chosen pictures are now past the limit of one minute, and only the player's own is
  // spared.
  app.clock.ShiftWallTime(61s);
  for (const char* name : {"fresh", "unknown", "absurd"}) SafeFile::Write(cache + name, "x");
  // Exactly 60 s old still counts as fresh. A file without a recorded time goes, and so does one
  // whose recorded number is no sensible time.
  PCF::SetFileLastAccessTime("fresh", DateTime::Now() - 60s);
  Stored().SetString("absurd", "9000000000000000000");
  PCF::DeleteTimeOutFile(cache, 1min);
  EXPECT_THAT(Cached(), testing::UnorderedElementsAre("fresh", own.substr(1)));
  // An empty reference now means the player's own picture, which is 30 wide.
  EXPECT_EQ(Load(""), 30);
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(CommonFunctions, TheVersionCheckAlwaysAnswers) {
  // The running version is 1.0.3. An equal, older or unreadable version is passed on without an
  // update, and ForceUp counts only together with a newer one. A wrong type in either field spoils
  // the whole reply, which then answers with an empty version.
  const std::pair<Reply, const char*> cases[] = {
      {{.body = R"({"Version": "1.0.4"})"}, "1.0.4 update"},
      {{.body = R"({"Version": "1.1", "ForceUp": false})"}, "1.1 update"},
      {{.body = R"({"Version": "2.0.0", "ForceUp": true})"}, "2.0.0 update force"},
      {{.body = R"({"Version": "1.0.3", "ForceUp": true})"}, "1.0.3"},
      {{.body = R"({"Version": "0.9.9"})"}, "0.9.9"},
      {{.body = R"({"Version": "99999999999999999999.x"})"}, "99999999999999999999.x"},
      {{.status = 503, .body = R"({"Version": "2.0.0"})"}, ""},
      {{.body = R"({"Version": 2})"}, ""},
      {{.body = R"({"Version": "2.0.0", "ForceUp": []})"}, ""},
      {{.body = "{}"}, ""},
      {{.body = "[1]"}, ""},
      {{.body = "\xff<html>"}, ""},
  };
  for (const auto& [reply, expected] : cases) {
    server.On("/Info/ApkLastVersion", reply);
    std::string answer = "no answer";
    PCF::CheckVesion([&](const std::string& version, bool needUpdate, bool force) {
      answer = version + (needUpdate ? " update" : "") + (force ? " force" : "");
    });
    Settle();
    EXPECT_EQ(answer, expected) << reply.body;
  }
  EXPECT_EQ(server.Requests().back().target, "/Info/ApkLastVersion?chanel=None");
}

TEST_F(CommonFunctions, TheInstallIsReportedUntilItIsAcknowledged) {
  const auto send = [&](const std::string& ifa, const Reply& reply) {
    server.On("/Tracking/Postback", reply);
    PCF::SendInstallTrack(ifa);
    Settle();
  };
  const Reply acknowledged{.body = R"({"status": true})"};
  send("untracked channel", acknowledged);
  AppConst::Channel = GameChannel::Google;
  send("", acknowledged);
  EXPECT_THAT(server.Requests(), IsEmpty());

  // Only a status of true in a successful reply acknowledges the report. These five bodies and the
  // 500 below leave the key unset, so each call sends again.
  for (const char* body : {"", "ok", "[true]", R"({"status": false})", R"({"status": {}})"}) send("id", {.body = body});
  send("id", {.status = 500, .body = acknowledged.body});
  EXPECT_FALSE(Stored().HasKey("datakey_5"));

  send("a&os=x {0}", acknowledged);
  send("again", acknowledged);
  EXPECT_EQ(Stored().GetInt("datakey_5"), 1);
  // Six unacknowledged reports and one acknowledged make seven; "again" sends nothing.
  EXPECT_EQ(server.Requests().size(), 7u);
  EXPECT_EQ(server.Requests().back().target,
            "/Tracking/Postback?appId=com.example.tindlewick&ifa=a%26os%3dx+%7b0%7d&os=Android");
}

TEST(InstallTracking, TakesTheAddressOfTheSettingsAsItStands) {
  LoopbackHttpServer server;
  // The braces would be taken for a placeholder if the address were used as a format string. It
  // must arrive unchanged, while the identifier's own braces are encoded.
  const std::string base = "/track{ifa}";
  Driver app{{.settings = R"({"links": {"installTracking": ")" + server.Url(base) + "\"}}"}};
  AppConst::Channel = GameChannel::Amazon;
  server.On(base + "/Tracking/Postback", {.body = R"({"status": true})"});
  PCF::SendInstallTrack("{0}");
  app.WaitInRealTime([] { return Engine::I().Stored().HasKey("datakey_5"); });
  EXPECT_EQ(server.Requests().at(0).target,
            base + "/Tracking/Postback?appId=com.example.tindlewick&ifa=%7b0%7d&os=Android");
}

TEST_F(CommonFunctions, FeedbackNamesThePlayer) {
  PlayerGD::w().VipLevel = 1;
  PlayerData::w().GameId = "42";
  PCF::SendFeedback();
  // Spaces become %20 here, not the plus sign used in the tracking query.
  EXPECT_THAT(app.openedAddresses, ElementsAre("mailto:support@example.com?subject=VIP%20Feedback%20From%20Tindlewick"
                                               "%20Google%20%5bDesktop%5d%201.0.3%2042&body="));
}

TEST_F(CommonFunctions, ACaptureIsStoredLoadedAndDeleted) {
  std::string name;
  PCF::CaptureScreen(&SDKManager::I(), [&](const std::string& given) { name = given; });
  app.Step();
  ASSERT_EQ(name.size(), 15u);
  Sprite capture;
  PCF::LoadCaptureScreenImage(name, [&](const Sprite& sprite) { capture = sprite; });
  Settle();
  ASSERT_TRUE(capture);
  EXPECT_EQ(capture->size, Vec2(1334, 750));
  PCF::DeleteCaptureScreenImage(name);
  // is_empty throws for a missing path, so this also shows that the folder itself stays.
  EXPECT_TRUE(fs::is_empty(ProjectDefine::CapturePath()));
}

TEST_F(CommonFunctions, FilesAreNamedByDigestAndVersionedByTheirHead) {
  const std::string folder = outside / "new/";
  // The length is given because the text contains NULs. The first eight bytes are the version,
  // lowest byte first: 2 + 1 * 256 = 258. A file shorter than that, such as "abc" below, has
  // version -1.
  const std::string name = PCF::WritFileDiskBuyMD5(AsBytes({"\x02\x01\0\0\0\0\0\0rest", 12}), folder, ".bin");
  EXPECT_EQ(PCF::GetFileVersion(folder + name + ".bin"), 258);
  EXPECT_EQ(PCF::WritFileDiskBuyMD5(AsBytes("abc"), folder, ""), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(PCF::GetFileVersion(folder + "900150983cd24fb0d6963f7d28e17f72"), -1);
  EXPECT_EQ(PCF::GetFileVersion(folder + "missing"), -1);
}

TEST_F(CommonFunctions, CopiesArePlacedAndButtonsSwitched) {
  const Node* source = app.Show(R"(<node style="Switch" active="false"/>)");
  Node* parent = app.Show(R"(<node pos="100 50" scale="2"/>)");
  EXPECT_EQ(PCF::CreateObj(source, parent, Vec2(10, 20))->WorldPosition(), Vec2(10, 20));
  const Node* button = PCF::CreateLocalObj(source, parent, Vec2(10, 20));
  // The offset is in the parent's space: 667 + 100 + 10 * 2 across and 375 + 50 + 20 * 2 up,
  // counted from the middle of the 1334 by 750 screen.
  EXPECT_EQ(button->WorldPosition(), Vec2(667 + 120, 375 + 90));
  PCF::UpdateButton(button, false);
  // The copy is active although its source is not, or "Off" could not be active in the hierarchy.
  EXPECT_TRUE(button->Find("Off")->IsActiveInHierarchy() && !button->Find("On")->IsActive());
}

TEST(CommonValues, TimesColoursChancesAndReplies) {
  const DateTime start(2025, 3, 3);
  // 4 h less 55 min 1 s leaves 3:04:59. The two cases below stay within the range from zero to the
  // full span.
  EXPECT_EQ(PCF::GetSusPlusTime(4h, start, start + 55min + 1s, R"(hh\:mm\:ss)"), "03:04:59");
  EXPECT_EQ(PCF::GetSusPlusTime(4h, start, start - 5h, R"(hh\:mm\:ss)"), "04:00:00");
  EXPECT_EQ(PCF::GetSusPlusTime(4h, start, start + 5h, R"(hh\:mm\:ss)"), "00:00:00");
  EXPECT_EQ(PCF::StringToTimeSpan("soon"), TimeSpan());
  for (const char* red : {"#f00", "#F00F", "#ff0000", "Red"})
    EXPECT_EQ(PCF::HexStringToColor(red), (Color{1, 0, 0, 1}));
  for (const char* bad : {"", "#", "#12", "ff0000", "#ggg"}) EXPECT_EQ(PCF::HexStringToColor(bad), kWhite);
  // A chance of 1 always succeeds and one of -1 never does, so the results are fixed: the full 5,
  // or the 2 given last.
  EXPECT_EQ(PCF::RandomGetCount(5, 1, 2), 5);
  EXPECT_EQ(PCF::RandomGetCount(5, -1, 2), 2);
  // Counting stops at the first failure, so the third chance is not reached and the result is 1,
  // not 2. A list shorter than the count gives 0.
  EXPECT_EQ(PCF::RandomGetCount(3, std::vector{1.f, -1.f, 1.f}), 1);
  EXPECT_EQ(PCF::RandomGetCount(3, std::vector{1.f, 1.f}), 0);
  EXPECT_TRUE(PCF::CheckNetMsgIsOk(R"({"SC": 1, "A": 5})"));
  for (const char* reply : {"", "{", R"({"SC": 0})"}) EXPECT_FALSE(PCF::CheckNetMsgIsOk(reply));
}

TEST(TaskQueues, RunOneTaskACallAndVanishWhenFoundEmpty) {
  std::string ran;
  PCF::AddTask("1", [&] { ran += "a"; });
  PCF::AddTask("1", [] { throw std::runtime_error("a failing task"); });
  PCF::AddTask("1", [&] {
    // The running task has already left the queue, so this inner call finds it empty and removes
    // it. The outer call must cope with that.
    PCF::ExeTask("1");
    ran += "c";
  });
  PCF::AddTask(1, [&] { ran += "another queue"; });

  PCF::ExeTask(std::string("1"));
  EXPECT_EQ(ran, "a");
  // A task that throws is still used up; the next call runs the one behind it.
  EXPECT_THROW(PCF::ExeTask("1"), std::runtime_error);
  EXPECT_FALSE(PCF::TaskIsFinish("1"));
  PCF::ExeTask("1");
  EXPECT_EQ(PCF::GetTasks("1"), nullptr);
  PCF::ExeTask("1");
  EXPECT_EQ(ran, "ac");
  // The number 1 and the text "1" are different keys, so this queue is untouched.
  EXPECT_EQ(PCF::GetTasks(1)->size(), 1u);
}

}  // namespace
}  // namespace tindlewick
