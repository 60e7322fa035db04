/*
 * Drives the account store as the app does and then reads its file: a test changes values through
 * Account, PDM or the player records, brings on a save by waiting, pausing, quitting or closing,
 * and looks at the bytes or the parsed items. Other tests lay a file down first and check what
 * Init makes of it. FileWriter does the writing, so where nothing else waits for it a test calls
 * Finish before it reads. A new account has 2000 coins, the base of the sums in the checks.
 */
#include "Account.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "data/DeferredSave.h"
#include "data/player/PDM.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "engine/platform/SaveHealth.h"
#include "helpers/FileWriter.h"
#include "helpers/JsonHelper.h"
#include "support/Hex.h"
#include "support/OwnProcess.h"
#include "support/UnfitFiles.h"

namespace tindlewick {
namespace {

namespace fs = std::filesystem;
namespace Account = AccountDataManager;
using namespace std::chrono_literals;
using testing::HasSubstr;

/// Fails for a file that is damaged or has no balance.
std::int64_t CoinsOnDisk(const fs::path& dataFolder) {
  EXPECT_EQ(OnDisk(dataFolder).damage, "");
  // The balance is read without a JSON parser: 13 characters are skipped, and stoll stops at the
  // first one that is no digit. So CoinCount has to be the first field, and a store without the
  // key ends in an exception.
  return std::stoll(TextOnDisk(dataFolder, "datakey_3").substr(std::string_view(R"({"CoinCount":)").size()));
}

TEST(AccountFile, LoadsAndWritesTheExactLayout) {
  // An item is a two-byte key length, the key, a type byte, the value and an eight-byte time, low
  // byte first. Types 1 and 2 are a whole number and a double of eight bytes; 3 and 4 are text and
  // bytes behind a two-byte length. So 1100 is 17, the length of {"CoinCount":777}. The number of
  // items stands in four bytes before them all.
  const std::string items = Hex("0100") + "b" + Hex("04 0300 00FF7F 0100000000000000") +           //
                            Hex("0100") + "d" + Hex("02 000000000000F83F 0200000000000000") +      //
                            Hex("0900") + "datakey_3" + Hex("03 1100") + R"({"CoinCount":777})" +  //
                            Hex("0300000000000000") +                                              //
                            Hex("0100") + "l" + Hex("01 FEFFFFFFFFFFFFFF 0400000000000000");
  setenv("TZ", "UTC", 1);
  const TempFolder folder;
  SafeFile::Write(AccountPath(folder.Path()), Hex("04000000") + items);
  Driver game(WithAccount(folder.Path()));
  EXPECT_EQ(Account::GetBytes("b"), (Bytes{0, 0xFF, 0x7F}));
  EXPECT_EQ(Account::GetDouble("d"), 1.5);
  EXPECT_EQ(PlayerGD::r().CoinCount, 777);
  EXPECT_EQ(Account::GetInt("l"), -2);

  Account::SetString("s", "é");
  // Setting the value that is already there leaves the old stamp, 4, in place.
  Account::SetLong("l", -2);
  // The empty string can be read back from the store, yet the file counts five items: neither this
  // key nor the absent bytes are written.
  Account::SetString("empty", "");
  Account::SetBytes("absent", std::nullopt);
  EXPECT_EQ(Account::GetString("empty", "default"), "");
  game.Quit();
  EXPECT_EQ(SafeFile::Read(AccountPath(folder.Path())),
            Hex("05000000") + items + Hex("0100") + "s" + Hex("03 0200 C3A9 00E098EC4A5ADD08"));
}

// Seventeen changes, one a frame, may not touch the file until the last of them has had its step;
// then all are there together. The second burst uses keys 17 to 33 and shows that the wait starts
// afresh.
TEST(Account, ABurstOfChangesIsOneWrite) {
  Driver game(WithAccount());
  for (int burst = 0; burst < 2; ++burst) {
    const auto before = SafeFile::Read(AccountPath(game.DataFolder()));
    // The first step stands for the frame of the first change.
    for (int frame = 0; frame <= 16; ++frame) {
      ASSERT_EQ(SafeFile::Read(AccountPath(game.DataFolder())), before) << frame;
      Account::SetInt(std::to_string(burst * 17 + frame), frame);
      game.Step();
    }
    EXPECT_EQ(std::ssize(OnDisk(game.DataFolder()).items), (burst + 1) * 17);
  }
}

struct SettlesAtQuit : Component {
  void OnQuit() override { PDM::ChangeCoin(30); }
  void OnDestroy() override { PDM::ChangeCoin(4); }
};

TEST(Account, TheLastFramesCoinsAreThereAtTheNextStart) {
  const TempFolder folder;
  // Nothing calls Quit in here, so the end of the Driver has to run both callbacks and save after
  // the later one: 2000 + 200 + 30 + 4 = 2234.
  InOwnProcess([&] {
    Driver game(WithAccount(folder.Path()));
    Node::Create("Table")->Add<SettlesAtQuit>();
    game.Step();
    PDM::ChangeCoin(200);
  });
  const Driver game(WithAccount(folder.Path()));
  EXPECT_EQ(PlayerGD::r().CoinCount, 2234);
}

TEST(Account, PausingAndLosingFocusWriteAtOnce) {
  Driver game(WithAccount());
  PDM::ChangeCoin(1);
  // The file is read with no step in between, so the write must be finished when this call
  // returns.
  game.SetFocus(false);
  EXPECT_EQ(CoinsOnDisk(game.DataFolder()), 2001);
  PDM::ChangeCoin(1);
  game.SetPaused(true);
  EXPECT_EQ(CoinsOnDisk(game.DataFolder()), 2002);
}

/// What a process that may die at any moment lets its parent know.
struct Progress {
  std::atomic<std::int64_t> saved;
  std::atomic<std::int64_t> balance;
};

// The order makes the parent's check hold: balance is told before the save starts, and saved only
// once it is finished. With 3001 saved and 4002 announced, a kill leaves one of these two in the
// file. The function must not return, or the forked child would run on through the parent's test.
[[noreturn]] void SaveForEver(const fs::path& dataFolder, Progress& progress) {
  Driver game(WithAccount(dataFolder));
  while (true) {
    PDM::ChangeCoin(1001, false);
    progress.balance = PlayerGD::r().CoinCount;
    Engine::I().onSave();
    FileWriter::Finish();
    progress.saved = PlayerGD::r().CoinCount;
  }
}

TEST(Account, AKilledProcessLeavesABalanceThatItHad) {
  const TempFolder folder;
  // Mapped as shared before the fork, or each process would see its own copy of the numbers.
  void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  std::mt19937 random(1);
  int midWrite = 0;
  for (int kills = 0; kills < 100; ++kills) {
    // Back to zero in each round, so that the wait is for the first save of this child.
    Progress& progress = *new (shared) Progress;
    const pid_t child = fork();
    if (child == 0) SaveForEver(folder.Path(), progress);
    while (progress.saved == 0) {
      ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the child ended by itself";
      std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(random() % 5000 * 1us);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    ASSERT_THAT(CoinsOnDisk(folder.Path()), testing::AnyOf(progress.saved.load(), progress.balance.load()));
    // How often a kill leaves a temporary file hangs on timing, so the number is recorded and not
    // checked.
    midWrite += fs::exists(AccountPath(folder.Path()) += ".tmp");
  }
  RecordProperty("killedInMidWrite", midWrite);
  EXPECT_FALSE(fs::exists(AccountPath(folder.Path()) += ".damaged-1"));
}

/// The layout once more, strictly, and without the code under test.
bool Parses(std::string_view file) {
  std::size_t at = 0;
  const auto number = [&](int width) {
    std::size_t value = 0;
    // Past the end the bytes count as zero but the position moves on, so a file cut short ends
    // with a position beyond its size and is refused.
    for (int i = 0; i < width; ++i, ++at) value |= at < file.size() ? std::size_t{AsBytes(file)[at]} << 8 * i : 0;
    return value;
  };
  // A damaged count can be in the billions. The loop still ends early, because past the end the
  // type reads as 0.
  for (std::size_t left = number(4); left > 0; --left) {
    at += number(2);
    const std::size_t type = number(1);
    if (type < 1 || type > 4) return false;
    // The right side is evaluated first, so the sum is added to a position that number has already
    // moved past the length.
    at += (type < 3 ? 8 : number(2)) + 8;
  }
  return file.empty() || at == file.size();
}

TEST(Account, NoDamageStopsTheBootOrIsThrownAway) {
  Driver game(WithAccount());
  game.ExpectError("damaged");
  const fs::path path = AccountPath(game.DataFolder());
  const fs::path copy = fs::path(path) += ".damaged-1";
  PDM::ChangeCoin(500);
  Account::SetLong("last", 1);
  Account::Close();
  const std::string whole = *SafeFile::Read(path);
  // The item "last" starts two bytes before its name, with the key length. A file cut here or
  // later still has the whole balance.
  const std::size_t endOfCoins = whole.rfind("last") - 2;

  const auto boot = [&](const std::string& file) {
    fs::remove(copy);
    std::ofstream(path, std::ios::binary) << file;
    Account::Init("gust");
    FileWriter::Finish();
    // A copy is expected exactly when the strict parser refuses the file, and it must hold all
    // that was there.
    EXPECT_EQ(SafeFile::Read(copy), Parses(file) ? std::nullopt : std::optional(file));
    EXPECT_EQ(OnDisk(game.DataFolder()).damage, "");
    // Empties the record in memory, so that the coins come from the file of this round.
    PlayerGD::Unsaved() = PlayerGD();
    const std::int64_t coins = PlayerGD::Init(PlayerGD::kKey).CoinCount;
    Account::Close(false);
    return coins;
  };
  for (std::size_t at = 0; at < whole.size() && !HasFailure(); ++at) {
    SCOPED_TRACE(at);
    EXPECT_EQ(boot(whole.substr(0, at)), at >= endOfCoins ? 2500 : 2000);
    for (const int bits : {0x01, 0xFF}) {
      std::string flipped = whole;
      flipped[at] = static_cast<char>(flipped[at] ^ bits);
      const std::int64_t coins = boot(flipped);
      // One changed byte may cost the coins only where it hits the items up to the end of the
      // balance. In the count, which is the first four bytes, or behind the balance it must not.
      EXPECT_TRUE(coins == 2500 || (at >= sizeof(std::int32_t) && at < endOfCoins));
    }
  }
  RecordProperty("fileLength", whole.size());
}

TEST(Account, KeepingADamagedFileOverwritesNoEarlierOne) {
  Driver game;
  game.ExpectError("a key occurs twice");
  const fs::path path = AccountPath(game.DataFolder());
  const std::string item = Hex("0100") + "k" + Hex("01 0700000000000000 0000000000000000");
  SafeFile::Write(fs::path(path) += ".damaged-1", "earlier");
  // Of two equal items one stays under the key, and the whole file goes to the next free name,
  // which is -2 because -1 is taken.
  SafeFile::Write(path, Hex("02000000") + item + item);
  Account::Init("gust");
  FileWriter::Finish();
  EXPECT_EQ(game.errors.size(), 1u);
  EXPECT_EQ(SafeFile::Read(fs::path(path) += ".damaged-1"), "earlier");
  EXPECT_EQ(SafeFile::Read(fs::path(path) += ".damaged-2"), Hex("02000000") + item + item);
  EXPECT_EQ(SafeFile::Read(path), Hex("01000000") + item);
}

TEST(Account, AFileThatCannotBeOpenedIsNotWrittenOver) {
  Driver game;
  game.ExpectError("gameData.gb");
  const fs::path path = AccountPath(game.DataFolder());
  fs::create_directories(path.parent_path());
  // A link to itself is there but cannot be opened, so the store must not take the account for a
  // new one. A save that put a file in its place would leave no link, which the check after Quit
  // would show.
  fs::create_symlink(path, path);
  Account::Init("gust");
  EXPECT_TRUE(PDM::ChangeCoin(5));
  game.Quit();
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_THAT(game.errors, testing::Contains(HasSubstr("not saving over")));
}

TEST(Account, AFileThatIsNoRegularOneOrTooLongIsMovedAsideUnreadAndTheStoreStartsEmpty) {
  Driver game;
  game.ExpectError("so it is not read");
  const fs::path path = AccountPath(game.DataFolder());
  const fs::path aside = fs::path(path) += ".damaged-1";
  fs::create_directories(path.parent_path());
  for (const UnfitFile& unfit : kUnfitFiles) {
    SCOPED_TRACE(unfit.name);
    fs::remove(aside);
    fs::remove(path);
    unfit.make(path);
    Account::Init("gust");
    EXPECT_TRUE(unfit.isIt(aside));
    EXPECT_EQ(Account::GetString("datakey_3", "none"), "none");
    Account::SetLong("after", 7);
    Account::Close();
    EXPECT_EQ(std::get<std::int64_t>(OnDisk(game.DataFolder()).items.at("after").data), 7);
  }
  EXPECT_THAT(game.errors, testing::Each(HasSubstr("gameData.gb.damaged-1 and the game goes on without it")));
}

TEST(Account, AValueKeptAsideIsTheStoredBytesAsTheyStood) {
  Driver game;
  game.ExpectError("datakey_3.damaged-1");
  // The bytes FF and FE never occur in UTF-8, so a copy that went through a text conversion would
  // differ. The space ends the escape, which would otherwise take in the 5.
  const std::string stored = "{\"CoinCount\":\xff\xfe 5}";
  const std::string item = Hex("0900") + "datakey_3" + Hex("03") + Hex("1200") + stored + Hex("0000000000000000");
  SafeFile::Write(AccountPath(game.DataFolder()), Hex("01000000") + item);
  Account::Init("gust");
  EXPECT_EQ(PlayerGD::Init(PlayerGD::kKey).CoinCount, 2000);
  Account::Close();
  EXPECT_EQ(TextOnDisk(game.DataFolder(), "datakey_3.damaged-1"), stored);
}

TEST(Account, AnExpectedKeyWithAChangedByteIsKeptAsideAsTheKeyItStandsFor) {
  Driver game(WithAccount());
  game.ExpectError("is missing and the unknown key");
  PDM::ChangeCoin(500);
  PlayerGOD::w().IsLeftHand = true;
  Account::Close();
  const std::string whole = *SafeFile::Read(AccountPath(game.DataFolder()));
  const DataItem balance = OnDisk(game.DataFolder()).items.at("datakey_3");

  // "datakey_1" is missing too: a key as near to it as to "datakey_3" keeps its own name.
  const std::pair<std::string, std::string> cases[] = {{"datak\x12y_3", "datakey_3.damaged-1"},
                                                       {"datakey_7", "datakey_7.damaged-1"}};
  for (const auto& [changed, aside] : cases) {
    SCOPED_TRACE(aside);
    std::string file = whole;
    // Both changed names are nine characters long like the real one, so the length in front still
    // fits and only the key is damaged.
    file.replace(file.find("datakey_3"), changed.size(), changed);
    SafeFile::Write(AccountPath(game.DataFolder()), file);
    game.errors.clear();
    PlayerGD::Unsaved() = PlayerGD();
    Account::Init("gust");
    EXPECT_EQ(PlayerGD::Init(PlayerGD::kKey).CoinCount, 2000);
    EXPECT_TRUE(PlayerGOD::Init(PlayerGOD::kKey).IsLeftHand);
    ASSERT_EQ(game.errors.size(), 1u);
    EXPECT_THAT(game.errors[0], HasSubstr(fmt::format("{:?}", changed)));
    EXPECT_THAT(game.errors[0], HasSubstr(aside));
    Account::Close();
    const AccountFile::Items onDisk = OnDisk(game.DataFolder()).items;
    EXPECT_FALSE(onDisk.contains(changed));
    ASSERT_TRUE(onDisk.contains(aside));
    EXPECT_EQ(onDisk.at(aside).data, balance.data);
    EXPECT_EQ(onDisk.at(aside).addTime, balance.addTime);
  }
}

TEST(Account, AListenerThatThrowsAsTheFileIsOpenedLeavesItWhole) {
  Driver game(WithAccount());
  game.ExpectError("a listener threw");
  PDM::ChangeCoin(500);
  Account::Close();
  // This write has nothing to do with the account, but its listener throws while Init is at work.
  // The 500 coins have to outlast that.
  FileWriter::Write(game.DataFolder() / "other", "",
                    {[](const std::exception*) { throw std::runtime_error("a listener threw"); }});
  Account::Init("gust");
  Account::SetLong("after", 1);
  Account::Close();
  EXPECT_EQ(CoinsOnDisk(game.DataFolder()), 2500);
}

// Only the field that is wrong falls back to its default; the rest is kept, and the whole old text
// is set aside under a new key. The starts run in processes of their own, so that each knows the
// account from its file alone.
TEST(Account, ABalanceBelowZeroAloneStartsAfresh) {
  const TempFolder folder;
  const std::string stored = R"({"CoinCount":-5,"VipLevel":3,"GameRateSate":2,"IsBuyRemoveAd":true,)"
                             R"("InstallTime":"2024-01-02T03:04:05.5Z","HaveThemes":[7],"Version":41})";
  InOwnProcess([&] {
    const Driver game(WithAccount(folder.Path()));
    Account::SetString("datakey_3", stored);
  });
  InOwnProcess([&] {
    Driver game(WithAccount(folder.Path()));
    game.ExpectError("found -5; the record goes on with 2000");
    EXPECT_EQ(PlayerGD::r().CoinCount, 2000);
  });

  const Json record = Json::parse(TextOnDisk(folder.Path(), "datakey_3"));
  EXPECT_EQ(record.at("CoinCount"), 2000);
  EXPECT_EQ(record.at("VipLevel"), 3);
  EXPECT_EQ(record.at("GameRateSate"), 2);
  EXPECT_EQ(record.at("IsBuyRemoveAd"), true);
  EXPECT_EQ(DateTime::FromIso8601(record.at("InstallTime").get<std::string>()),
            DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc) + 500ms);
  EXPECT_EQ(record.at("HaveThemes"), Json({1, 2, 3, 7}));
  EXPECT_EQ(record.at("Version"), 41);
  EXPECT_EQ(TextOnDisk(folder.Path(), "datakey_3.damaged-1"), stored);
  EXPECT_THAT(SafeFile::Read(folder / "tindlewick/GameTemp/Log/app.log").value_or(""),
              HasSubstr("kept as \"datakey_3.damaged-1\""));

  // The mended record is sound: a start reads it as it stands and sets nothing more aside.
  InOwnProcess([&] {
    const Driver game(WithAccount(folder.Path()));
    EXPECT_EQ(PlayerGD::r().VipLevel, 3);
    EXPECT_EQ(PlayerGD::r().CoinCount, 2000);
  });
  EXPECT_FALSE(OnDisk(folder.Path()).items.contains("datakey_3.damaged-2"));
}

/// No file can grow past a few bytes while it exists.
class FullDisk {
 public:
  FullDisk() {
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // the code under test can see.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered. A process without privileges could not raise the hard one
    // again, and the destructor has to restore both.
    const rlimit tiny{10, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

// The file starts at 2100 coins. The first failure leaves 2200 in memory alone, and the save
// brought on by another record must take them along. After the second failure it is up to Quit to
// write the 2300.
TEST(Account, AFailedWriteKeepsTheOldFileAndIsMadeUpFor) {
  Driver game(WithAccount());
  game.ExpectError("cannot write");
  PDM::ChangeCoin(100);
  game.Wait(1);
  const auto failToSave = [&] {
    const auto before = SafeFile::Read(AccountPath(game.DataFolder()));
    {
      const FullDisk full;
      PDM::ChangeCoin(100);
      game.Wait(1);
    }
    EXPECT_EQ(SafeFile::Read(AccountPath(game.DataFolder())), before);
  };

  failToSave();
  EXPECT_EQ(game.errors.size(), 1u);
  PlayerGOD::w().IsLeftHand = true;
  game.Wait(1);
  EXPECT_EQ(CoinsOnDisk(game.DataFolder()), 2200);
  EXPECT_THAT(TextOnDisk(game.DataFolder(), "datakey_4"), HasSubstr(R"("IsLeftHand":true)"));

  failToSave();
  game.Quit();
  EXPECT_EQ(CoinsOnDisk(game.DataFolder()), 2300);
}

TEST(Account, AWriteThatFailsOnceTheStoreIsClosedIsNotTriedAgain) {
  Driver game(WithAccount());
  game.ExpectError("cannot write");
  PDM::ChangeCoin(100);
  game.Wait(1);
  const auto before = SafeFile::Read(AccountPath(game.DataFolder()));
  {
    const FullDisk full;
    Account::SetLong("dropped", 1);
    DeferredSave::FlushAll();
    Account::Close(false);
    // The failure lands after the close.
    FileWriter::Finish();
  }
  // Files can grow again by now, so a second try would succeed and change the file.
  game.Wait(2);
  EXPECT_EQ(SafeFile::Read(AccountPath(game.DataFolder())), before);
  EXPECT_FALSE(SaveHealth::IsFailing());
}

TEST(Account, ARetryOfADroppedRecordIsDropped) {
  Driver game(WithAccount());
  game.ExpectError("a save failed");
  // More than the store can hold, so that its save fails.
  PlayerData::w().Name = std::string(70'000, 'x');
  // Empties the record whose save failed, so nothing is left to try again; a retry with the long
  // name would leave SaveHealth failing.
  PlayerData::Clearn();
  EXPECT_EQ(game.errors.size(), 1u);
  game.Wait(2);
  EXPECT_FALSE(SaveHealth::IsFailing());
  EXPECT_EQ(PlayerData::r().Name, "");
}

// The length of a key, a text or bytes takes two bytes in the file, hence the limit of 65,535.
TEST(Account, RefusesWhatTheFileCannotHold) {
  Driver game(WithAccount());
  const std::string longest(65'535, 'x');
  Account::SetString("text", longest);
  EXPECT_THROW(Account::SetString("text", longest + "x"), std::length_error);
  // As they stand, 30,000 bytes would fit. They are not valid UTF-8, though, and with U+FFFD in
  // their place, at three bytes each, they come to 90,000.
  EXPECT_THROW(Account::SetString("text", std::string(30'000, '\xFF')), std::length_error);
  EXPECT_THROW(Account::SetBytes("bytes", Bytes(65'536)), std::length_error);
  EXPECT_THROW(Account::SetLong(longest + "x", 1), std::length_error);
  game.Quit();
  EXPECT_EQ(OnDisk(game.DataFolder()).items.size(), 1u);
  EXPECT_EQ(TextOnDisk(game.DataFolder(), "text"), longest);
}

TEST(Account, DeletedKeysStayDeleted) {
  Driver game(WithAccount());
  Account::SetLong("only", 1);
  game.clock.ShiftWallTime(3599s);
  Account::SetLong("only", 2);
  // The second SetLong does not renew the stamp: the key is 3599 seconds old here and 3601 after
  // the wait, which is past the limit.
  EXPECT_FALSE(Account::CheckIsOutTime("only", 3600, true, true));
  game.Wait(2);
  EXPECT_TRUE(Account::CheckIsOutTime("only", 3600, true, true));
  game.Wait(1);
  // A saved store with no items is a count of zero, whereas DeleteAll leaves no bytes at all and
  // must not let the pending change come back.
  EXPECT_EQ(SafeFile::Read(AccountPath(game.DataFolder())), Hex("00000000"));

  Account::SetLong("pending", 1);
  Account::DeleteAll();
  game.Wait(1);
  EXPECT_TRUE(Account::isInit());
  EXPECT_EQ(SafeFile::Read(AccountPath(game.DataFolder())), "");
}

TEST(Account, OpensOneUserWithAPlainName) {
  Driver game;
  game.ExpectError("not init");
  Account::SetLong("early", 1);
  EXPECT_THAT(game.errors, testing::ElementsAre("AccountDataManager not init"));
  // Joined to a folder, such names could lead out of the account's place; an absolute path would
  // even replace the folder.
  for (const char* name : {"", "..", "../other", "/tmp/other"})
    EXPECT_THROW(Account::Init(name), std::invalid_argument);
  EXPECT_THROW(Account::Init("gust", "../file"), std::invalid_argument);

  Account::Init("gust");
  // Has no effect while "gust" is open, so the coin added next lands in the file of "gust".
  Account::Init("other");
  EXPECT_EQ(Account::GetLong("early"), -1);
  PDM::ChangeCoin(1);
  Account::Close();
  EXPECT_EQ(CoinsOnDisk(game.DataFolder()), 2001);
  Account::Init("other");
  game.Wait(1);
  EXPECT_FALSE(Account::HasKey("datakey_3"));
}

}  // namespace
}  // namespace tindlewick
