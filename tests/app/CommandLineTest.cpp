/*
 * Starts the built game through a shell, each test in a temporary folder of its own, and checks
 * the exit status and the printed output. Bad arguments and settings must end the program with
 * status 1 and a message that names the cause. Where the game might run on or hang, the command
 * sets a time limit.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/platform/Desktop.h"
#include "helpers/SafeFile.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace tindlewick {
namespace {

using testing::HasSubstr;

// Runs the program in home, so that file names in the arguments are relative to it. $PWD is
// expanded after the cd, which puts XDG_DATA_HOME there too. The arguments reach the shell
// unquoted.
ShellResult RunWithoutDisplay(const TempFolder& home, const std::string& arguments) {
  return Shell("cd " + home.Path().string() +
               " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME=$PWD " +
               (Desktop::ProgramFolder() / "tindlewick").string() + " " + arguments);
}

TEST(CommandLine, BadInputEndsWithOneLineThatSaysWhatIsWrong) {
  const TempFolder home;
  SafeFile::Write(home / "cut.json", R"({"app": )");
  SafeFile::Write(home / "typo.json", R"({"app": {"platfrom": "iOS"}})");
  SafeFile::Write(home / "toaster.json", R"({"app": {"platform": "Toaster"}})");
  // The second text of a pair must occur in the output. Since no run here has a display, this also
  // checks that bad arguments are told before the missing display, which is left to the last,
  // empty case. cut.json/data cannot be a folder, as cut.json is a file.
  const std::pair<const char*, const char*> cases[] = {
      {"--fast", "--fast"},
      {"--front-end tiles", "tiles"},
      {"--window 800", "not a size"},
      {"--settings none.json", "none.json"},
      {"--settings cut.json", "cut.json"},
      {"--settings typo.json", "platfrom"},
      {"--settings toaster.json", "app.platform"},
      {"--data-dir cut.json/data", "data folder"},
      {"", "no display"},
  };
  for (const auto& [arguments, complaint] : cases) {
    const ShellResult result = RunWithoutDisplay(home, arguments);
    EXPECT_EQ(result.status, 1) << arguments;
    EXPECT_THAT(result.output, HasSubstr(complaint));
    // Exactly one line: a usage text or a second message after the complaint would fail here.
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
  }
}

// A player's console says where the log file is, and keeps the lines by which a developer follows the game for who
// asks for every line.
TEST(CommandLine, TheConsoleNamesTheLogFileAndPrintsDebugLinesOnlyWhenAsked) {
  const TempFolder home;
  SafeFile::Write(home / "every-line.json", R"({"boot": {"logLevel": "Log"}})");
  const std::string game = (Desktop::ProgramFolder() / "tindlewick").string() + " --data-dir data";
  // Goes into the grep command below between single quotes, so it must not hold an apostrophe.
  const std::string debugLine = "Requesting a rewarded ad";

  const std::string inHome = "cd " + home.Path().string() + "; export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy; ";
  // The dummy drivers let the game run without a screen, so timeout has to end it, with TERM after
  // 15 seconds.
  const ShellResult shipped = Shell(inHome + "timeout -s TERM 15 " + game);
  EXPECT_THAT(shipped.output,
              HasSubstr("log file: " + (home / "data/tindlewick/GameTemp/Log/app.log").string() + "\n"));
  // A game that died early would lack these lines too; the log file line checked above shows that
  // it got going.
  EXPECT_THAT(shipped.output, testing::Not(HasSubstr(debugLine)));
  EXPECT_THAT(shipped.output, testing::Not(HasSubstr("Interstitial loaded")));

  // Until the line shows or the game has ended, and no longer.
  const ShellResult everyLine = Shell(
      inHome + "timeout 120 " + game + " --settings every-line.json 2>err & game=$!; until grep -qF '" + debugLine +
      "' err || ! kill -0 $game 2>/dev/null; do sleep 0.1; done; kill -TERM $game; wait $game; cat err");
  // $game is the process of timeout, which passes TERM on to the game. The loop also ends when
  // kill -0 finds no process, and wait comes before cat so that err is complete when it is
  // printed.
  EXPECT_THAT(everyLine.output, HasSubstr(debugLine));
}

TEST(CommandLine, NoFolderNameLeadsOutOfTheDataFolder) {
  const TempFolder home;
  SafeFile::Write(home / "escape.json", R"({"app": {"productName": "../../escaped"}})");
  const std::pair<const char*, const char*> cases[] = {
      {"--data-dir ''", "--data-dir: the data folder must not be empty"},
      {"--settings escape.json", "app.productName must be a plain file name"},
  };
  for (const auto& [arguments, complaint] : cases) {
    const ShellResult result = Shell("cd " + home.Path().string() + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                                     "XDG_DATA_HOME=$PWD/data timeout 60 " +
                                     (Desktop::ProgramFolder() / "tindlewick").string() + " " + arguments);
    EXPECT_EQ(result.status, 1) << arguments;
    EXPECT_THAT(result.output, HasSubstr(complaint));
  }
  // Taken from home/data, ../../escaped is a folder beside home; taken from a folder one level
  // deeper, it is home/escaped. Neither may exist.
  EXPECT_FALSE(std::filesystem::exists(home / "escaped"));
  EXPECT_FALSE(std::filesystem::exists(home.Path().parent_path() / "escaped"));
}

TEST(CommandLine, ASettingsFileThatIsNoRegularOneOrLongerThanAMebibyteIsRefusedAtOnce) {
  const TempFolder home;
  // A failed mkfifo ends the test, since the run below would then meet a missing file instead of a
  // pipe.
  ASSERT_EQ(mkfifo((home / "fifo.json").c_str(), 0600), 0);
  // 2 bytes and 2,097,152 spaces: still valid JSON, so its length is the one reason to refuse it.
  SafeFile::Write(home / "long.json", "{}" + std::string(std::size_t{2} << 20, ' '));
  for (const char* file : {"/dev/zero", "fifo.json", "long.json"}) {
    // The time limit ends a game that would read them without end, or wait for a writer.
    const ShellResult result =
        Shell("cd " + home.Path().string() + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 10 " +
              (Desktop::ProgramFolder() / "tindlewick").string() + " --data-dir data --settings " + file);
    // A run cut off by timeout gives 124, so 1 means that the game ended by itself.
    EXPECT_EQ(result.status, 1) << file;
    EXPECT_EQ(result.output,
              "tindlewick: " + std::string(file) + ": a settings file must be a regular file of at most 1 MiB\n");
  }
  // The refusal has to come before the data folder is made.
  EXPECT_FALSE(std::filesystem::exists(home / "data"));
}

TEST(CommandLine, HelpNeedsNoDisplay) {
  // The temporary folder lives until the end of this statement, so it is there for the whole run.
  const ShellResult result = RunWithoutDisplay(TempFolder(), "--help");
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.output, HasSubstr("--front-end"));
}

}  // namespace
}  // namespace tindlewick
