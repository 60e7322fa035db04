#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/Desktop.h"
#include "helpers/SafeFile.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

// The shipped game, run as a player would, a few seconds on each of two disks that take the account file badly, and
// asked to quit as the system does.

namespace tindlewick {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Plays the panels for `seconds` without a display, then ends the game with SIGTERM, an orderly quit.
ShellResult PlayFor(const fs::path& data, int seconds) {
  return Shell("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s TERM " + std::to_string(seconds) + " " +
               (Desktop::ProgramFolder() / "tindlewick").string() + " --data-dir " + data.string());
}

fs::path UserFolder(const fs::path& data) { return data / "tindlewick/GameData/AccountData/gust"; }

std::string AppLog(const fs::path& data) {
  return SafeFile::Read(data / "tindlewick/GameTemp/Log/app.log").value_or("");
}

TEST(NotSaved, AFileInThePlaceOfTheUsersFolderIsMovedAsideAndTheGameSaves) {
  const TempFolder data;
  const fs::path user = UserFolder(data.Path());
  SafeFile::Write(user, "not a folder");
  PlayFor(data.Path(), 6);
  EXPECT_TRUE(fs::is_regular_file(user / "gameData.gb"));
  EXPECT_EQ(SafeFile::Read(fs::path(user) += ".damaged-1"), "not a folder");
  EXPECT_THAT(AppLog(data.Path()), HasSubstr("is no folder; it is kept as"));
  EXPECT_THAT(AppLog(data.Path()), testing::Not(HasSubstr("not saved")));
}

TEST(NotSaved, AQuitWhileSavesFailSaysWhatIsNotSaved) {
  const TempFolder data;
  fs::create_directories(UserFolder(data.Path()) / "gameData.gb.tmp");
  const ShellResult result = PlayFor(data.Path(), 6);
  const std::string line = "quitting with progress that is not saved: ";
  EXPECT_THAT(result.output, HasSubstr(line));
  EXPECT_THAT(result.output, HasSubstr("gameData.gb"));
  const std::string log = AppLog(data.Path());
  ASSERT_THAT(log, HasSubstr(line));
  EXPECT_THAT(log.substr(log.find(line)), HasSubstr("gameData.gb"));
}

}  // namespace
}  // namespace tindlewick
