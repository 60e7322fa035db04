#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/CoinBalance.h"
#include "data/player/PDM.h"
#include "data/stores/AccountDataManager.h"
#include "data/stores/AccountFile.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/StoredSettings.h"
#include "helpers/SafeFile.h"
#include "support/Driver.h"
#include "support/OwnProcess.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

// A byte of a key of the player's data is changed on disk, and the shipped game is started on it: the player does
// not start afresh without a word, and the value under the changed key is kept aside as it stood.

namespace tindlewick {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const fs::path kAccountFile = "tindlewick/GameData/AccountData/gust/gameData.gb";
const fs::path kLogFile = "tindlewick/GameTemp/Log/app.log";

/// Runs the game on the data folder until it has logged `awaited`, or ended, and quits it in order; its stderr.
std::string RunUntilLogged(const fs::path& dataFolder, const char* frontEnd, std::string_view awaited) {
  const fs::path err = dataFolder / "stderr";
  const std::string command = fmt::format(
      "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 {} --data-dir {} --front-end {} 2>{} & game=$!; "
      "until grep -qF '{}' {} || ! kill -0 $game 2>/dev/null; do sleep 0.1; done; kill -TERM $game; wait $game",
      (Desktop::ProgramFolder() / "tindlewick").string(), dataFolder.string(), frontEnd, err.string(), awaited,
      err.string());
  Shell(command);
  return SafeFile::Read(err).value_or("");
}

/// Changes one byte of the first `key` in the file.
void ChangeAByteOf(const fs::path& file, std::string_view key, std::size_t at, char to) {
  std::string content = SafeFile::Read(file).value();
  content[content.find(key) + at] = to;
  SafeFile::Write(file, content);
}

TEST(DamagedKey, ThePanelsKeepTheValueOfAChangedRecordKeyAsideAndSaySo) {
  const TempFolder folder;
  InOwnProcess([&] {
    Driver game({.dataFolder = folder.Path(), .prepare = [] { AccountDataManager::Init("gust"); }});
    PDM::ChangeCoin(121'456);
    game.Quit();
  });
  const fs::path file = folder / kAccountFile;
  const DataItem balance = AccountFile::Parse(AsBytes(SafeFile::Read(file).value())).items.at("datakey_3");
  ChangeAByteOf(file, "datakey_3", 5, '\x12');

  const std::string told = R"("datakey_3" is missing and the unknown key "datak\x12y_3")";
  const std::string err = RunUntilLogged(folder.Path(), "panels", "starts afresh");
  EXPECT_THAT(err, HasSubstr("error: the account data's " + told));
  EXPECT_THAT(SafeFile::Read(folder / kLogFile).value_or(""), HasSubstr(told));
  const AccountFile::Items items = AccountFile::Parse(AsBytes(SafeFile::Read(file).value())).items;
  EXPECT_FALSE(items.contains("datak\x12y_3"));
  ASSERT_TRUE(items.contains("datakey_3.damaged-1"));
  EXPECT_EQ(items.at("datakey_3.damaged-1").data, balance.data);
  EXPECT_EQ(items.at("datakey_3.damaged-1").addTime, balance.addTime);
}

TEST(DamagedKey, TheScenesKeepTheBalanceOfAChangedKeyAsideAndSaySo) {
  const TempFolder folder;
  InOwnProcess([&] {
    Driver game({.dataFolder = folder.Path()});
    CoinBalance::Set(123'456);
    game.Quit();
  });
  const fs::path file = folder / "stored-settings.txt";
  ChangeAByteOf(file, "\tcoins\t", 3, 'M');

  const std::string told = R"("coins" is missing and the unknown key "coMns")";
  const std::string err = RunUntilLogged(folder.Path(), "scenes", "starts afresh");
  EXPECT_THAT(err, HasSubstr("error: the stored settings' " + told));
  EXPECT_THAT(SafeFile::Read(folder / kLogFile).value_or(""), HasSubstr(told));
  const std::string content = SafeFile::Read(file).value();
  EXPECT_THAT(content, HasSubstr("\ntext\tcoins.damaged-1\t123456\n"));
  EXPECT_THAT(content, testing::Not(HasSubstr("coMns")));
}

}  // namespace
}  // namespace tindlewick
