/*
 * Pins down the byte formats and lifetimes of the stores and what they do with input they cannot
 * take. ByteBuffer supplies the little-endian layout that saved events and database files build
 * on, so the Hex texts spell out stored records byte by byte. The stores are reached through
 * shared instances, so tests drop a cache or use a separate process when a value has to come back
 * from disk.
 */
#include <gmock/gmock.h>

#include "Account.h"
#include "data/stores/CacheDataManager.h"
#include "data/stores/CanSaveEventManager.h"
#include "data/stores/RecordBase.h"
#include "data/stores/ThingChecker.h"
#include "support/Hex.h"
#include "support/OwnProcess.h"
#include "support/UnfitFiles.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(ByteBuffer, CountsRunsInSixteenBits) {
  ByteBuffer out;
  out.WriteInt(1);
  out.WriteString("abc");
  // 65536 is one more than a 16-bit length can hold. The refusal has to come before anything is
  // written, since the expected bytes show no trace of it.
  EXPECT_THROW(out.WriteBytes(Bytes(65'536)), std::length_error);
  out.WriteBytes(Bytes(40'000, 'x'));
  // 40000 is 0x9C40, stored low byte first as 40 9C. Read as a signed number it would be negative.
  const std::string written = Hex("01000000 0300 616263 409C") + std::string(40'000, 'x');
  EXPECT_EQ(AsText(out.ToBytes()), written);
  EXPECT_THROW(out.ReadByte(), std::logic_error);

  ByteBuffer in(out.ToBytes());
  EXPECT_EQ(in.ReadInt(), 1);
  EXPECT_EQ(in.ReadString(), "abc");
  EXPECT_EQ(in.ReadBytes().size(), 40'000u);
  EXPECT_THROW(in.ReadShort(), std::out_of_range);
  in.Reset();
  in.ReadInt();
  EXPECT_EQ(AsText(in.ReadAllBytes()), written.substr(4));

  // The length says 9 but two bytes follow. The string takes what is there, and 0xFF, which is not
  // valid UTF-8, becomes the replacement character.
  EXPECT_EQ(ByteBuffer(Bytes{9, 0, 'a', 0xFF}).ReadString(), "a\uFFFD");
}

TEST(Cache, AnEntryExpiresAtItsFirstDeadlineUnlessReset) {
  Driver game;
  CacheDataManager& cache = CacheDataManager::I();
  cache.Cache("for ever", 1, 0);
  cache.Cache("replaced", 1, 10);
  cache.Cache("reset", 1, 10);
  // The lifetimes of 10 end at 10 s. At 6 s a plain replacement keeps that deadline, so the entry
  // is gone at 12 s. A reset starts the first lifetime again, up to 16 s, so that entry is alive
  // at 12 s and gone at 18 s. The new 100 extends neither, and a lifetime of 0 never ends.
  game.clock.ShiftWallTime(6s);
  cache.Cache("replaced", 2, 100);
  cache.Cache("reset", 2, 100, true);
  cache.Opration("reset", [](const std::any& old) { return std::any_cast<int>(old) + 1; });
  game.clock.ShiftWallTime(6s);
  game.Step(3);
  EXPECT_FALSE(cache.ExitsKey("replaced"));
  EXPECT_EQ(std::any_cast<int>(cache.GetCacheObj("reset")), 3);
  game.clock.ShiftWallTime(6s);
  game.Step(2);
  EXPECT_FALSE(cache.ExitsKey("reset"));
  EXPECT_TRUE(cache.ExitsKey("for ever"));
}

TEST(SavedEventsAndFlags, OutlastTheRunAndRefuseWhatDoesNotFit) {
  const TempFolder folder;
  // The first run gets its own process so that the second finds nothing in memory and has to read
  // the folder.
  InOwnProcess([&] {
    const Driver game(WithAccount(folder.Path()));
    CanSaveEventManager& events = CanSaveEventManager::I();
    for (const char* type : {"A", "B", "A"}) events.AddEvent(type, "x");
    // The text alone would fit a 16-bit length, but with id, type and two lengths the event comes
    // to 65539 bytes. The refusal must not use up an id.
    EXPECT_THROW(events.AddEvent("C", std::string(65'530, 'x'), false), std::length_error);
    EXPECT_EQ(events.GetEvent("A")->id, 1);
    // The last id given is 3 and two events remain: id 3 of type A and id 2 of type B, each with
    // the text x. GetEvent has taken id 1 out.
    EXPECT_EQ(AsText(*AccountDataManager::GetBytes("CanSaveEventManager_DataKey")),
              Hex("03000000 02000000  03000000 0100 41 0100 78  02000000 0100 42 0100 78"));

    ThingChecker::AddDoting("seen", "old");
    EXPECT_THROW(ThingChecker::AddDoting("big", std::string(65'530, 'x')), std::length_error);
    ThingChecker::AddDoting("seen", "new");
  });
  EXPECT_EQ(TextOnDisk(folder.Path(), "ThingChecker"), R"({"seen":"new"})");

  const Driver game(WithAccount(folder.Path()));
  EXPECT_TRUE(ThingChecker::ThingIsDo("seen"));
  EXPECT_FALSE(ThingChecker::ThingIsDo("big"));
  CanSaveEventManager& events = CanSaveEventManager::I();
  events.AddEvent("A");
  const auto hasId = [](int id) { return testing::Field(&CanSaveEventItem::id, id); };
  // Id 4 shows that numbering goes on from the stored counter. Getting the list also removes its
  // events, so the next check finds no A.
  EXPECT_THAT(events.GetEvents("A"), ElementsAre(hasId(3), hasId(4)));
  EXPECT_FALSE(events.CheckHaveEvent("A"));
  EXPECT_TRUE(events.CheckHaveEvent("B"));
}

TEST(SavedEvents, ACutRecordIsKeptAndItsWholeEventsUsed) {
  Driver game(WithAccount());
  game.ExpectError("cannot be read");
  // The record announces two events, but the second breaks off after two bytes of its four-byte
  // id.
  const Bytes cut = StringHelper::ToBytes(Hex("02000000 02000000  01000000 0100 41 0000  0200"));
  AccountDataManager::SetBytes("CanSaveEventManager_DataKey", cut);
  EXPECT_TRUE(CanSaveEventManager::I().CheckHaveEvent("A"));
  EXPECT_EQ(AccountDataManager::GetBytes("CanSaveEventManager_DataKey.damaged-1"), cut);
}

struct Score {
  // The head belongs to the file and not to a record, so it is static and written once before the
  // first line.
  static void WriteHead(ByteBuffer& buffer) { buffer.WriteByte(0xEE); }
  static void ReadHead(ByteBuffer& buffer) { EXPECT_EQ(buffer.ReadByte(), 0xEE); }
  void ReadLine(ByteBuffer& buffer) { points = buffer.ReadShort(); }
  void WriteLine(ByteBuffer& buffer) const { buffer.WriteShort(points); }
  bool operator==(const Score&) const = default;

  std::uint16_t points = 0;
};

TEST(Database, AppendsBehindOneHeadAndRewrites) {
  const Driver game;
  const std::filesystem::path file = game.DataFolder() / "tindlewick/GameData/DataBase/guest/S1";
  GameDataBaseManger& base = GameDataBaseManger::I();
  // An insert before Init is dropped and does not turn up after it.
  base.InsertData("S", Score{9});
  base.Init();
  EXPECT_EQ(base.ReadData<Score>("S"), nullptr);

  // With false the record stays out of the file, even when later ones are appended.
  base.InsertData("S", Score{8}, false);
  EXPECT_FALSE(exists(file));
  for (const Score score : {Score{1}, Score{2}, Score{3}}) base.InsertData("S", score);
  EXPECT_EQ(SafeFile::Read(file), Hex("EE 0100 0200 0300"));
  // Without the cache the next read has to parse the file, head included.
  base.ClearnCache("S");
  EXPECT_THAT(base.ReadData<Score>("S", [](Score score) { return score.points > 1; }), ElementsAre(Score{2}, Score{3}));
  base.DeleteData<Score>("S", [](Score score) { return score.points == 1; });
  EXPECT_EQ(SafeFile::Read(file), Hex("EE 0200 0300"));

  base.CleranDB("S");
  EXPECT_FALSE(exists(file));
  SafeFile::Write(file, Hex("EE 0200 03"));
  // The file ends in half a record. The insert reads it first and throws, so nothing is appended
  // behind the odd byte.
  EXPECT_THROW(base.InsertData("S", Score{4}), std::out_of_range);
  EXPECT_EQ(SafeFile::Read(file), Hex("EE 0200 03"));
}

TEST(Database, AFileThatIsNoRegularOneOrTooLongIsMovedAsideUnreadAndTheListStartsEmpty) {
  Driver game;
  game.ExpectError("so it is not read");
  GameDataBaseManger& base = GameDataBaseManger::I();
  base.Init();
  const std::filesystem::path file = base.dataBaseFileDir() / "S1";
  const std::filesystem::path aside = std::filesystem::path(file) += ".damaged-1";
  for (const UnfitFile& unfit : kUnfitFiles) {
    SCOPED_TRACE(unfit.name);
    // Frees the aside name, so that the next kind of file can be moved to damaged-1 again.
    std::filesystem::remove(aside);
    std::filesystem::remove(file);
    base.ClearnCache("S");
    unfit.make(file);
    EXPECT_EQ(base.ReadData<Score>("S"), nullptr);
    EXPECT_TRUE(unfit.isIt(aside));
    base.InsertData("S", Score{5});
    EXPECT_EQ(SafeFile::Read(file), Hex("EE 0500"));
  }
  EXPECT_THAT(game.errors, testing::Each(testing::HasSubstr(aside.string() + " and the list starts empty")));
}

TEST(Database, TakesPlainNamesOnly) {
  const Driver game;
  GameDataBaseManger& base = GameDataBaseManger::I();
  EXPECT_THROW(base.Init(".."), std::invalid_argument);
  base.Init();
  // Names become parts of a path, so one that could lead out of the folder is refused.
  EXPECT_THROW(base.InsertData("../S", Score{1}), std::invalid_argument);
  EXPECT_THROW(base.CleranDB("S", "/../x"), std::invalid_argument);
}

TEST(Database, DeletesRecordsByAge) {
  const Driver game;
  GameDataBaseManger& base = GameDataBaseManger::I();
  base.Init();
  const DateTime recent = DateTime::Now() - std::chrono::days(6);
  base.InsertData("Log", RecordBase{.time = DateTime::Now() - std::chrono::days(8)});
  base.InsertData("Log", RecordBase{.time = recent});
  base.ClearnCache("Log");
  RecordBase::DeleteData<RecordBase>("Log", 7);
  // 1200 is the length 18, the number of digits in the ticks. This record type has no head, and
  // the one eight days old is gone.
  EXPECT_EQ(SafeFile::Read(base.dataBaseFileDir() / "Log1"), Hex("1200") + std::to_string(recent.Ticks()));
}

}  // namespace
}  // namespace tindlewick
