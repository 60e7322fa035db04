#include <gmock/gmock.h>

#include <fmt/core.h>

#include <fstream>

#include "data/player/PlayerGD.h"
#include "data/stores/AccountDataManager.h"
#include "data/stores/AccountFile.h"
#include "engine/platform/Desktop.h"
#include "frontend/guide/TouristGuideManager.h"
#include "frontend/lobby/FreeBounsCtrl.h"
#include "frontend/popups/WelcomeUICtrl.h"
#include "helpers/JsonHelper.h"
#include "helpers/SafeFile.h"
#include "support/OwnProcess.h"
#include "support/PanelGame.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

// The shipped game runs on a clock that the player has moved (libfaketime stands in for the phone's settings), before
// a start on the device's own clock. What the game stores of its clock is read back from the file.

namespace tindlewick {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Long enough for the loading screen to give way to the level map, with its bonus button.
constexpr int kSecondsOfPlay = 10;

Clock::WallTime DeviceNow() { return std::chrono::floor<Clock::WallTime::duration>(std::chrono::system_clock::now()); }

/// The library of the package libfaketime, which moves the clock of a program that it is preloaded into.
const std::string& FakeClock() {
  static const std::string library = [] {
    std::string path = Shell("dpkg -L libfaketime | grep /libfaketime.so.1$").output;
    std::erase(path, '\n');
    if (path.empty() || !fs::is_regular_file(path)) throw std::runtime_error("libfaketime is not installed");
    return path;
  }();
  return library;
}

/// Runs the shipped game on the folder under a clock set as libfaketime reads `clock` ("-5h", "@9999-12-31 20:00:00"),
/// and from halfway through as it reads `later`, if given; then ends it as closing the window does.
ShellResult RunShipped(const fs::path& folder, const std::string& clock, const std::string& later = "") {
  const fs::path setting = folder / "clock.txt";
  SafeFile::Write(setting, clock);
  const std::string setLater =
      fmt::format("(sleep {} && echo '{}' > {}) & ", kSecondsOfPlay / 2, later, setting.string());
  return Shell(
      // A sanitized build wants its runtime first among the libraries, and the preloaded clock comes before it.
      fmt::format(
          "{}ASAN_OPTIONS=${{ASAN_OPTIONS:+$ASAN_OPTIONS:}}verify_asan_link_order=0 TZ=UTC SDL_VIDEODRIVER=dummy "
          "SDL_AUDIODRIVER=dummy LD_PRELOAD={} FAKETIME_TIMESTAMP_FILE={} "
          "FAKETIME_CACHE_DURATION=1 FAKETIME_DONT_FAKE_MONOTONIC=1 timeout -s TERM {} {} --data-dir {}",
          later.empty() ? "" : setLater, FakeClock(), setting.string(), kSecondsOfPlay,
          (Desktop::ProgramFolder() / "tindlewick").string(), folder.string()));
}

std::string Log(const fs::path& folder) {
  return SafeFile::Read(folder / "tindlewick/GameTemp/Log/app.log").value_or("");
}

/// The player's game record as the file holds it.
Json StoredRecord(const fs::path& folder) {
  const auto file = SafeFile::Read(folder / "tindlewick/GameData/AccountData/gust/gameData.gb");
  const AccountFile::Items items = AccountFile::Parse(AsBytes(file.value())).items;
  return Json::parse(std::get<std::string>(items.at(std::string(PlayerGD::kKey)).data));
}

/// Starts the game once on the device's clock.
void PrepareOnTheDevicesClock(const fs::path& folder, DriverOptions options) {
  InOwnProcess([&] {
    options.dataFolder = folder;
    options.startTime = DeviceNow();
    Driver app(options);
    app.Step();
  });
}

/// A player who has accepted the terms and skipped the tutorial, and whose game record is not stored yet.
DriverOptions PastTheGuide() {
  return {.scene = App::kPanelsScene, .prepare = [] {
            AccountDataManager::Init("gust");
            WelcomeUICtrl::SetAcceptPrivate(true);
            TouristGuideManager::SetTouristGuideState(TouristGuideManager::jumpTouristGuideIndex,
                                                      TouristGuideCode::FinishTorist);
          }};
}

/// What a start on the device's clock, a minute on, shows of the free bonus.
struct BonusSeen {
  bool isReady = true;
  std::string countdown;
};

BonusSeen BonusOnTheDevicesClock(const fs::path& folder) {
  const fs::path note = folder / "seen.txt";
  InOwnProcess([&] {
    DriverOptions options = PanelGame::AsStored(folder);
    options.startTime = DeviceNow() + 1min;
    Driver app(options);
    PanelGame(app).ReachLobby();
    const bool ready = FreeBounsCtrl::GetTimeIsArrive();
    std::ofstream(note) << ready << ' ' << (ready ? "none" : app.TextOf("FreeBouns/Time"));
  });
  BonusSeen seen;
  std::ifstream(note) >> seen.isReady >> seen.countdown;
  return seen;
}

TEST(MovedClock, AClockSetBackGivesTheBonusNoSooner) {
  const std::pair<const char*, const char*> cases[] = {{"-5h", ""}, {"-3d", ""}, {"-5h", "+0"}};
  for (const auto& [clock, later] : cases) {
    SCOPED_TRACE(std::string(clock) + " then " + later);
    const TempFolder folder;
    PrepareOnTheDevicesClock(folder.Path(), PanelGame::Regular([] { PlayerGD::w().LGSBT = DateTime::Now() - 1min; }));
    const std::string collected = StoredRecord(folder.Path()).at("LGSBT");

    EXPECT_EQ(RunShipped(folder.Path(), clock, later).status, 124) << "the game ran its time";
    EXPECT_THAT(Log(folder.Path()), Not(HasSubstr(":Error")));
    EXPECT_EQ(StoredRecord(folder.Path()).at("LGSBT"), collected);
    EXPECT_GE(StoredRecord(folder.Path()).at("IntoGameTimes"), 1) << "the level map was shown";

    const BonusSeen seen = BonusOnTheDevicesClock(folder.Path());
    EXPECT_FALSE(seen.isReady);
    EXPECT_GE(seen.countdown, "03:50:00");
    EXPECT_LE(seen.countdown, "03:58:00");
  }
}

TEST(MovedClock, DatesBeyondTheFirstAndTheLastYearStopThere) {
  const std::pair<const char*, const char*> cases[] = {
      {"@9999-12-31 23:59:57", "9999-12-31T23:59:5"},      // it runs on past the last moment
      {"+3000000d", "9999-12-31T23:59:59.9999999+00:00"},  // the year 10240
      {"@0001-01-01 00:00:00", "0001-01-01T00:00:0"},
      {"-800000d", "0001-01-01T00:00:00+00:00"},  // the year 164 before
  };
  for (const auto& [clock, stored] : cases) {
    SCOPED_TRACE(clock);
    const TempFolder folder;
    PrepareOnTheDevicesClock(folder.Path(), PastTheGuide());
    EXPECT_EQ(RunShipped(folder.Path(), clock).status, 124) << "the game ran its time";
    EXPECT_THAT(Log(folder.Path()), Not(HasSubstr(":Error")));
    const Json record = StoredRecord(folder.Path());
    EXPECT_EQ(record.at("IntoGameTimes"), 1) << "the level map was shown";
    EXPECT_THAT(record.at("InstallTime").get<std::string>(), StartsWith(stored));
    EXPECT_THAT(record.at("LGSBT").get<std::string>(), StartsWith(stored));
  }
}

}  // namespace
}  // namespace tindlewick
