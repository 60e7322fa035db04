/*
 * Checks the services behind the screens: singletons, input, threads, logging, server addresses,
 * and the conversion of numbers and JSON. Tests that need the engine create a Driver and move its
 * frames by hand, 30 to the second, so delays can be stated as exact frames. The logging tests
 * share a fixture that reads the log file back from the Driver's data folder. Number and JSON
 * conversions are pure calls and run without a Driver.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/scene/Time.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/definitions/AppConfigs.h"
#include "framework/definitions/AppConst.h"
#include "framework/definitions/ProjectDefine.h"
#include "framework/extensions/JsonExtend.h"
#include "framework/extensions/NumberEnglish.h"
#include "framework/extensions/NumberExtention.h"
#include "framework/extensions/SampleCodeTools.h"
#include "framework/extensions/SomeExtend.h"
#include "framework/log/LogFile.h"
#include "framework/log/LogManger.h"
#include "framework/managers/FrameManager.h"
#include "framework/managers/PlayerInputManager.h"
#include "framework/managers/ThreadPoolManager.h"
#include "framework/resources/WWWResouceMannager.h"
#include "framework/screens/UIManager.h"
#include "framework/singletons/SingleInstanceManager.h"
#include "framework/sound/SoundManager.h"
#include "helpers/SafeFile.h"
#include "support/Driver.h"

namespace tindlewick {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// A singleton that lives on a node as a component. It runs lastWords when destroyed, which lets a
// test call other services in the middle of a quit; left empty, it does nothing.
struct Service : SingleObject<Service> {
  void OnDestroy() override { SomeExtend::MyInvoke(lastWords); }

  std::function<void()> lastWords;
};

TEST(Singletons, ArePlacedByASceneOrShareTheHolder) {
  Driver app;
  Service* const placed = Node::Create("Placed")->Add<Service>();
  EXPECT_EQ(&Service::I(), placed);
  // The placed service goes with its scene. The next use creates one on the node that the other
  // managers share, and that one outlives a scene change.
  Engine::I().LoadSceneNow("bare");
  const Handle<Service> made = &Service::I();
  EXPECT_EQ(made->GetNode(), app.Find("[GameManager]"));
  EXPECT_EQ(made->GetNode(), SchudleManger::I().GetNode());
  Engine::I().LoadSceneNow("bare");
  EXPECT_TRUE(made);
}

TEST(Singletons, MayBeCreatedDuringTheQuit) {
  Driver app;
  int uses = 0;
  const auto useServices = [&uses] {
    // No further frame comes after the quit, so a call put off to the next frame must not run.
    SchudleManger::I().NextFrame([] { ADD_FAILURE(); });
    MessageManger::SendMessage(1);
    LogManger::I().Init();
    UIManager::I().Close(UITypeDefine::QuitUI);
    SoundManager::I().PlaySound("VideoPoker/Sound/background", true);
    WWWResouceMannager::I().LoadSprite("file:///none", {});
    ++uses;
  };
  Service::I().lastWords = useServices;
  Node::Create("Screen")->Add<Service>()->lastWords = useServices;
  // The listener is added once the quit has begun and acts only if both services have already had
  // their last words. The third use thus proves that saving comes after their destruction.
  Engine::I().onQuit.Add([&] { Engine::I().onSave.Add([&] { uses == 2 ? useServices() : void(); }); });
  app.Quit();
  EXPECT_EQ(uses, 3);
}

struct Plain : SingleSysObj<Plain> {
  // Adds 1 only if the instance can already be reached through I() while it is being initialised.
  void Init() override { inits += &I() == this; }

  int inits = 0;
};

TEST(Singletons, ThreadedFirstUseCreatesOne) {
  std::atomic<int> seen = 0;
  {
    std::vector<std::jthread> threads;
    threads.reserve(8);
    // Each thread adds the count it sees. Eight threads give 8 only if Init ran once and had
    // finished before any of them got the instance; the threads are joined at the end of the
    // block, before the sum is read.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen] { seen += Plain::I().inits; });
  }
  EXPECT_EQ(seen, 8);
}

TEST(Singletons, TheRegistryGivesItsLastEntry) {
  Driver app;
  SingleInstanceManager& registry = SingleInstanceManager::I();
  EXPECT_EQ(registry.GetInstance<Service>(), nullptr);
  const auto add = [&] {
    Service* const service = Node::Create("Bar")->Add<Service>();
    registry.AddInstance(service);
    return service;
  };
  Service* const a = add();
  Service* const x = add();
  Service* const c = add();
  x->DestroyNow();
  // The places are a, x, c. With x dead, b takes the middle one, so c is still last.
  Service* const b = add();
  EXPECT_EQ(registry.GetInstance<Service>(), c) << "the newcomer fills the dead one's place";
  c->DestroyNow();
  // A dead last entry gives null; there is no falling back to b or a until an instance is
  // destroyed through the registry.
  EXPECT_EQ(registry.GetInstance<Service>(), nullptr);
  registry.DestroyInstance(b);
  EXPECT_EQ(registry.GetInstance<Service>(), a);
}

TEST(Managers, TheBackKeyGivesSingleAndDoublePresses) {
  Driver app;
  std::string events;
  PlayerInputManager& input = PlayerInputManager::I();
  input.onAnglePress.Add([&] { events += "single@" + std::to_string(Time::FrameCount()) + " "; });
  input.onDoublePrss.Add([&] { events += "double@" + std::to_string(Time::FrameCount()) + " "; });
  input.doublePressInterval = 0.21f;
  // Counted from the start, 0.51 s would end at frame 16. The idle call comes at frame 21 because
  // the presses put it off.
  input.StartCheckOpration(0.51f, [&] { events += "idle@" + std::to_string(Time::FrameCount()); });
  // The first two presses make the double. The third is alone and becomes a single only after 0.21
  // s, 7 frames, have passed without another.
  for (int i = 0; i < 3; ++i) app.PressBack();
  FrameManager::I().Init();
  app.Wait(2.5);
  EXPECT_EQ(events, "double@4 single@13 idle@21");
  EXPECT_EQ(FrameManager::I().nowFrameRate(), 30);
}

TEST(Managers, ThreadedWorkIsFinishedByTheQuit) {
  Driver app;
  std::atomic<int> sum = 0;
  for (int i = 1; i <= 20; ++i) {
    // The cast must name the exact type stored, here int, or it throws. The work holds a reference
    // to sum, so it has to be finished before the test returns.
    ThreadPoolManager::I().DoThing([&sum](const std::any& state) { sum += std::any_cast<int>(state); }, i);
  }
  app.Quit();
  EXPECT_EQ(sum, 210);
}

class Logging : public testing::Test {
 public:
  // A missing file and an empty one both read as "".
  std::string Filed() const { return SafeFile::Read(path).value_or(""); }

  Driver app;
  // Declared after app, because the path lies in the Driver's data folder.
  const std::string path = LogManger::logFilePath();
};

TEST_F(Logging, TheFileTakesWhatPassesBothLevelsEveryTwoSeconds) {
  app.ExpectError("oops");
  EXPECT_EQ(path, app.DataFolder() / "tindlewick/GameTemp/Log/app.log");
  LogManger::I().Init(false);
  Util::LogError("oops, too early");

  // A line needs to pass two levels: the global one in AppConfigs and the file's own, given here.
  // The first warning fails the global level, the plain line below fails the file's, and the last
  // two pass both.
  LogManger::I().Init(true, MyLogLevel::Warning);
  Util::LogWarning("below the gate");
  AppConfigs::logLevel = MyLogLevel::Log;
  Util::Log("below the file's level");
  Util::LogWarning("careful");
  Util::LogException("oops");
  // Lines carry the time at which they were logged, not that of the write, which comes on the 60th
  // frame, two seconds later.
  const std::string now = DateTime::Now().ToString("yy-MM-dd HH:mm:ss");
  app.Step(59);
  EXPECT_EQ(Filed(), "");
  app.Step();
  EXPECT_THAT(Filed(),
              testing::StartsWith(now + ":Warning-->>>careful\n" + now + ":Exception-->>>oops \r\n  StackTrace:-->"));
}

TEST_F(Logging, OnlyAFileAboveTheLimitIsEmptied) {
  // The limit is 5 x 1024 x 1024 bytes. A file of exactly that size is kept, and one byte more
  // empties it as soon as it is opened.
  for (const std::size_t size : {5'242'880, 5'242'881}) {
    SafeFile::Write(path, std::string(size, 'x'));
    const LogFile file(path);
    EXPECT_EQ(fs::file_size(path), size == 5'242'880 ? size : 0);
  }
}

TEST_F(Logging, AFailedAppendKeepsTheNewestLinesForTheNext) {
  LogManger::I().Init();
  // A directory in the file's place makes every append fail until it is removed below.
  fs::create_directories(path);
  Log::Stream()("oldest", "", LogType::Log);
  // About 3 MB is more than the backlog holds, so the oldest lines are dropped.
  for (int i = 0; i < 3000; ++i) Log::Stream()(std::string(1000, 'x'), "", LogType::Log);
  Log::Stream()("newest", "", LogType::Log);
  app.Wait(5);
  fs::remove(path);
  app.Wait(5);
  EXPECT_THAT(Filed(), testing::AllOf(Not(HasSubstr("oldest")), EndsWith("newest\n")));
  // The result may fall short of the limit by at most 1100 bytes, about one line, since whole
  // lines are dropped.
  EXPECT_NEAR(Filed().size(), LogFile::kLargestBacklog - 550, 550);
}

TEST_F(Logging, TheLastLinesOfAQuitAreWritten) {
  AppConfigs::logLevel = MyLogLevel::Log;
  LogManger::I().Init();
  // More than the twenty lines printed in a frame, so the quit has to empty the queue itself, and
  // also take the line logged during the save.
  for (int i = 1; i <= 25; ++i) LogManger::Log("queued " + std::to_string(i));
  Engine::I().onSave.Add([] { Util::Log("saved"); });
  app.Quit();
  EXPECT_THAT(Filed(), testing::AllOf(HasSubstr("queued 25\n"), EndsWith("saved\n")));
}

TEST_F(Logging, ThreadedLinesArePrintedTwentyAFrame) {
  AppConfigs::logLevel = MyLogLevel::Warning;
  LogManger::I().Init();
  const auto write = [](int count) {
    for (int i = 0; i < count; ++i) LogManger::LogWarning("queued");
  };
  // Joined before the first step, so that all 45 lines are queued and the frames print 20, 20 and
  // 5.
  std::thread(write, 45).join();
  for (const std::size_t printed : {20, 40, 45}) {
    app.Step();
    EXPECT_EQ(app.otherLogLines.size(), printed);
  }

  {
    std::vector<std::jthread> writers;
    writers.reserve(5);
    for (int i = 0; i < 4; ++i) writers.emplace_back(write, 50);
    writers.emplace_back([] { Util::LogWarning("direct"); });
    // These frames run while the threads are still writing. The count below then shows that no
    // line was lost or doubled: 45 + 200 + 1.
    app.Step(5);
  }
  app.Wait(2);
  EXPECT_EQ(std::ranges::count(Filed(), '\n'), 45 + 4 * 50 + 1);
}

TEST_F(Logging, ADigestOfAMissingFileIsEmptyAndReported) {
  app.ExpectError("app.log");
  LogManger::I().Init(false);
  EXPECT_EQ(Util::MD5file(path), "");
  app.Step();
  EXPECT_EQ(app.errors.size(), 1u);
  SafeFile::Write(path, "abc");
  EXPECT_EQ(Util::MD5file(path), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Definitions, AddressesFollowTheServerChoiceAndTheChannel) {
  Driver app({.settings = R"({"servers": {"remoteHost": "far.example.com", "testHost": "near"}})"});
  const std::tuple<ServerIP, const char*, const char*, int> cases[] = {
      {ServerIP::Remote, "http://far.example.com:5220", "http://far.example.com:5866", 5221},
      {ServerIP::LocalStab, "http://near:15220", "http://near:15866", 15221},
      {ServerIP::LocalDevelop, "http://near:5220", "http://near:15866", 5221}};
  for (const auto& [choice, web, pictures, socketPort] : cases) {
    AppConst::Load(Engine::I().GetSettings());
    AppConst::UseServer(choice);
    EXPECT_EQ(ProjectDefine::Register(), web + std::string("/Player/Register"));
    EXPECT_EQ(ProjectDefine::UploadHeadPicUrl(), pictures + std::string("/uploadpic"));
    EXPECT_EQ(AppConst::ServerPort, socketPort);
  }
  // The last choice of the loop is still in force here, hence the near host and port 5220.
  EXPECT_EQ(ProjectDefine::CheckVersionUrl(), "http://near:5220/Info/ApkLastVersion?chanel=None");
  EXPECT_EQ(ProjectDefine::InstallTrackUrl("app", "id", "Android"), "");
  AppConst::Channel = GameChannel::Google;
  EXPECT_THAT(ProjectDefine::InstallTrackUrl("app", "a&b", "Android"),
              EndsWith("/Tracking/Postback?appId=app&ifa=a%26b&os=Android"));
  EXPECT_EQ(ProjectDefine::supportTitle(1, "Pad", "77"), "VIP Feedback From Tindlewick Google [Pad] 1.0.3 77");
}

TEST(Numbers, AreWrittenForLabels) {
  using namespace NumberExtention;
  const std::pair<std::string, const char*> cases[] = {
      {ToMoneyStr(0), "0"},
      {ToMoneyStr(123456), "123,456"},
      {ToMoneyStr(-100), "-100"},
      {ToMoneyStr(12345, '.', 2), "1.23.45"},
      {ToMoneyStr(-12345, ',', 0), "-12345"},
      {ToMoneyStr(INT64_MIN), "-9,223,372,036,854,775,808"},
      {ToMoneyStr(3.01), "3.01"},
      {ToMoneyStr(1000000.07), "1,000,000.07"},
      {ToMoneyStr(1234.5), "1,234.5"},
      {ToMoneyStr(12.004), "12"},
      {ToMoneyStr(999.999), "1,000"},
      {ToMoneyStr(-0.5), "-0.5"},
      {ToMoneyStr(-0.001), "0"},
      {ToCurrencyStr(200000), "$2,000.00"},
      {ToCurrencyStr(5), "$0.05"},
      {ToCurrencyStr(-5), "-$0.05"},
      {ToCurrencyStr(INT64_MIN), "-$92,233,720,368,547,758.08"},
      {ToKMBStr(9999, "F1"), "9999"},
      {ToKMBStr(15000), "15K"},
      {ToKMBStr(-2.5e6), "-2.50M"},
      {ToKMBStr(3e12, "f0"), "3000B"},
      {NumberEnglish::Get(-19), "nineteen"},
      {NumberEnglish::Get(40), "forty"},
      {NumberEnglish::Get(105), "one hundred-five"},
      {NumberEnglish::Get(INT_MIN), "2147483648"},
  };
  // The whole-number forms must cope with INT64_MIN, whose positive counterpart does not fit its
  // type. Fractions are rounded to two places before grouping, so 999.999 carries to "1,000" and
  // -0.001 loses its sign. Currency counts in cents: 200000 is "$2,000.00".
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  EXPECT_THROW(ToMoneyStr(1.0, "x"), std::invalid_argument);
}

TEST(LenientJson, ConvertsWhatItCanAndThrowsForTheRest) {
  using namespace JsonExtend;
  const Json data =
      Json::parse(R"({"text": " 12 ", "half": 2.5, "yes": "True", "big": 9007199254740993, "list": [1]})");
  EXPECT_EQ(GetInt(data, "text"), 12);
  EXPECT_EQ(GetInt(data, "half"), 2);
  EXPECT_EQ(GetInt(Json(), "text"), -1);
  // This is 2^53 + 1, which a double cannot hold, so the value must not pass through one on its
  // way.
  EXPECT_EQ(GetLong(data, "big"), 9007199254740993);
  EXPECT_TRUE(GetBool(data, "yes") && GetBool(data, "half") && GetBool(data, "absent", true));
  EXPECT_EQ(GetString(data, "absent"), "");
  // A value of the wrong type gives nothing, unlike an absent key, which gives an empty string.
  EXPECT_EQ(GetString(data, "half"), std::nullopt);
  EXPECT_EQ(GetArray<int>(data, "list"), std::vector{1});
  EXPECT_EQ(GetHashtable(data, "list"), nullptr);
  EXPECT_EQ(Util::Float("0.125"), 0.12f);
  // The first is too large for an int, the second is text that is no number, and the third is a
  // list.
  for (const char* key : {"big", "yes", "list"}) EXPECT_THROW(GetInt(data, key), JsonError) << key;
  EXPECT_THROW(GetBool(data, "text"), JsonError);
  static_assert(SampleCodeTools::IsBaseType("enum") && !SampleCodeTools::IsBaseType("Enum"));
}

}  // namespace
}  // namespace tindlewick
