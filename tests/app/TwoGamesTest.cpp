/*
 * Checks who may use a data folder while a game runs on it and after that game ends. The first
 * test plays a game through the test driver and starts the shipped program on the same folder,
 * comparing snapshots taken before and after. The second starts the shipped program in the
 * background, waits until the system lists its lock, kills it and opens the folder again. Both
 * finish by reaching the lobby on the stored data and comparing the coins, so the folder must be
 * usable as well as free.
 */
#include <gmock/gmock.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "data/player/PlayerGD.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Desktop.h"
#include "helpers/SafeFile.h"
#include "support/OwnProcess.h"
#include "support/PanelGame.h"
#include "support/Shell.h"

// A data folder belongs to one running game. The second game is the shipped program, started beside the first.

namespace tindlewick {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Only a bound for the polling below, which goes on as soon as the lock shows up; a quick start
// does not wait this long.
constexpr auto kLongestStart = 60s;

std::string Program() { return (Desktop::ProgramFolder() / "tindlewick").string(); }

/// Every entry under the folder and the folder itself, each with the time of its last change and, for a file, its
/// content.
std::map<fs::path, std::string> Snapshot(const fs::path& folder) {
  std::map<fs::path, std::string> entries;
  const auto note = [&entries](const fs::path& entry) {
    std::string& seen = entries[entry];
    seen = std::to_string(fs::last_write_time(entry).time_since_epoch().count());
    if (fs::is_regular_file(entry)) seen += " " + SafeFile::Read(entry).value_or("");
  };
  // The iterator below does not yield the folder itself. Its change time matters because creating
  // or removing an entry directly in it alters that time, even if the entry is gone again by the
  // next snapshot.
  note(folder);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) note(entry.path());
  return entries;
}

std::int64_t ReadNumber(const fs::path& file) {
  // Stays -1 if the file cannot be opened, which the caller's check for a number above 0 catches.
  std::int64_t number = -1;
  std::ifstream(file) >> number;
  return number;
}

TEST(TwoGames, ASecondStartOnAFolderInUseEndsAtOnceAndWritesNothingThereWhileTheFirstPlaysOn) {
  const TempFolder folder;
  const TempFolder notes;
  InOwnProcess([&] {
    DriverOptions options = PanelGame::Regular();
    options.dataFolder = folder.Path();
    Driver app(options);
    PanelGame game(app);
    game.ReachLobby();
    game.OpenMachine(1);
    game.PlayUntilWin();

    const std::map<fs::path, std::string> before = Snapshot(folder.Path());
    for (const char* frontEnd : {"panels", "scenes"}) {
      const ShellResult second = Shell("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 " + Program() +
                                       " --data-dir " + folder.Path().string() + " --front-end " + frontEnd);
      // `timeout` would report 124 for a game it had to stop, so 1 means that the program ended by
      // itself.
      EXPECT_EQ(second.status, 1) << frontEnd;
      EXPECT_EQ(second.output,
                "tindlewick: the data folder " + folder.Path().string() + " is in use by another game\n");
    }
    // Compared before the first game plays on, since its own saves could change the folder too.
    EXPECT_EQ(Snapshot(folder.Path()), before);

    game.Deal();
    game.Draw();
    std::ofstream(notes / "coins") << Coins();
  });
  const std::int64_t played = ReadNumber(notes / "coins");
  ASSERT_GT(played, 0);
  Driver again(PanelGame::AsStored(folder.Path()));
  PanelGame(again).ReachLobby();
  EXPECT_EQ(Coins(), played);
}

/// The shipped program on the folder, without a display, its output kept in `output`.
pid_t StartProgram(const fs::path& folder, const fs::path& output) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
    // Each stream gets its own open file, so O_APPEND is what keeps one from writing over the
    // other's text.
    posix_spawn_file_actions_addopen(&files, stream, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string program = Program();
  std::string option = "--data-dir";
  std::string value = folder.string();
  char* arguments[] = {program.data(), option.data(), value.data(), nullptr};
  pid_t child = -1;
  const int error = posix_spawn(&child, program.c_str(), &files, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawn returns its error number, so the exception is built from that and not from errno.
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + program);
  return child;
}

/// Whether the system lists a lock of the process on the folder, which a look at it cannot take from the process.
bool HoldsALock(pid_t process, const fs::path& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) return false;
  std::ifstream locks("/proc/locks");
  // "1: FLOCK  ADVISORY  WRITE 4321 00:2e:123456 0 EOF": the process, then the device and the node.
  for (std::string line; std::getline(locks, line);) {
    std::istringstream words(line);
    std::string number, kind, mode, access, file;
    pid_t holder = -1;
    words >> number >> kind >> mode >> access >> holder >> file;
    // The colon makes the whole node number count: "00:2e:123456" matches node 123456 but not
    // 3456.
    if (holder == process && file.ends_with(":" + std::to_string(status.st_ino))) return true;
  }
  return false;
}

TEST(TwoGames, AKilledGameLeavesTheFolderFreeAtOnce) {
  const TempFolder folder;
  const TempFolder notes;
  constexpr std::int64_t kCoins = 123456;
  InOwnProcess([&] {
    DriverOptions options = PanelGame::Regular([] { PlayerGD::w().CoinCount = kCoins; });
    options.dataFolder = folder.Path();
    Driver app(options);
    PanelGame(app).ReachLobby();
  });
  const pid_t first = StartProgram(folder.Path(), notes / "output");
  for (const auto end = std::chrono::steady_clock::now() + kLongestStart; !HoldsALock(first, folder.Path());) {
    ASSERT_LT(std::chrono::steady_clock::now(), end) << SafeFile::Read(notes / "output").value_or("");
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_THROW(DataFolderLock{folder.Path()}, DataFolderLock::InUse);
  // SIGKILL cannot be handled, so the program gets no chance to release anything itself.
  kill(first, SIGKILL);
  // Returns once the process has ended, so the next start does not race with its exit.
  waitpid(first, nullptr, 0);

  Driver again(PanelGame::AsStored(folder.Path()));
  PanelGame(again).ReachLobby();
  EXPECT_EQ(Coins(), kCoins);
}

}  // namespace
}  // namespace tindlewick
