// Writes the seed corpora of the fuzz targets, one folder for each, with the game's own writers:
//   fuzz-seeds fuzz/corpus

#include <fmt/core.h>

#include <iostream>

#include "Headless.h"
#include "Records.h"
#include "data/player/PlayerGOD.h"
#include "data/stores/AccountFile.h"
#include "data/stores/RecordBase.h"
#include "engine/platform/StoredSettings.h"
#include "helpers/JsonHelper.h"
#include "helpers/SafeFile.h"
#include "helpers/bytes/ByteWriter.h"
#include "helpers/bytes/CompressHelper.h"
#include "helpers/messages/MessageItem.h"
#include "net/account/AccountRecords.h"
#include "net/datagram/UdpNetWorkManager.h"
#include "net/socket/MsgPackerBase.h"
#include "services/consent/LocationData.h"
#include "support/WorkbookWriter.h"
#include "tables/TableRecords.h"

namespace tindlewick {
namespace {

namespace fs = std::filesystem;
using namespace ExcelReadCode;

// Numbers the seeds of one target within its folder. The count starts at 0 in each object and
// nothing is removed, so a second run uses seed-1, seed-2 and so on again, and higher numbers of
// an earlier, longer run stay behind.
class Corpus {
 public:
  // Not explicit, because `main` passes plain paths and relies on the conversion to make the
  // parameter of each function below.
  Corpus(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }

  void Add(std::string_view content) { SafeFile::Write(folder_ / fmt::format("seed-{}", ++count_), content); }
  void Add(ByteSpan content) { Add(AsText(content)); }

 private:
  fs::path folder_;
  int count_ = 0;
};

// One store with a number, a fraction, a text and raw bytes, then a store without items. The types
// are spelled out because a bare literal would be an int or a char pointer.
void AccountFiles(Corpus corpus) {
  AccountFile::Items items;
  items["Coins"] = {.data = std::int64_t{250000}, .addTime = 638000000000000000};
  items["Volume"] = {.data = 0.75};
  items["Name"] = {.data = std::string("G_0417")};
  items["Record"] = {.data = Bytes{2, 0, 0, 0, 1, 0, 0x41}};
  corpus.Add(AccountFile::Format(items));
  corpus.Add(AccountFile::Format({}));
}

void PlayerRecords(Corpus corpus) {
  corpus.Add(JsonHelper::ToJson(PlayerData()));
  corpus.Add(JsonHelper::ToJson(PlayerGD()));
  corpus.Add(JsonHelper::ToJson(PlayerGOD()));
}

// Three records lie back to back in one seed. The last has 0 ticks, so the times do not simply
// rise.
void Databases(Corpus corpus) {
  ByteBuffer buffer;
  for (const long long ticks : {638000000000000000LL, 638100000000000000LL, 0LL}) {
    RecordBase{.time = DateTime::FromTicks(ticks)}.WriteLine(buffer);
  }
  corpus.Add(buffer.ToBytes());
}

// Takes the detour over a scratch file, since `StoredSettings` works on a path; the seed is
// exactly what `Save` left there.
void StoredSettingsFiles(Corpus corpus) {
  const fs::path file = Fuzzing::Scratch() / "stored-settings.txt";
  {
    StoredSettings settings(file);
    settings.SetInt("Sound", 1);
    settings.SetFloat("MusicVolume", 0.5f);
    settings.SetString("Language", "en-US");
    // Tab, line break and percent signs show up in the seed in the form that the writer gives
    // them.
    settings.SetString("Awkward\tkey%", "a line\nand 100%");
    settings.Save();
  }
  corpus.Add(SafeFile::Read(file).value());
}

// Holds rows for the same seven record types that the workbook target reads, and the entries of
// "MachineConfig". The braces fill fields by position, so they follow the order in which each
// record declares them.
WorkbookWriter ShippedWorkbook() {
  return WorkbookWriter()
      .Rows<SlotsLevelConfig>({{1, 1, "Fruits", "7", "Slots/Game7", "Slots/Small7"}})
      .Rows<SlotsPayLine>({{1, "Line", 1, 5, {1, 1, 1, 1, 1}}, {2, "Line", 2, 5, {0, 1, 2, 1, 0}}})
      .Rows<LineWinConfigs>({{1, "Cherry", "3:5,4:20,5:100"}})
      .Rows<ReelItemsConfig>({{1, "Base", 3, {"A:10,Wild:2", "A:5", "B:1"}}})
      .Rows<GameLevelConfig>({{1, 2, "Two", 500, 7}})
      .Rows<MultiLanguageMap>({{1, "Spin", {"Spin", "Tourner"}}})
      .Rows<Three7MatchConfig>({{1, "Any7", "Any", "7,7,7", 50}})
      .Entries("MachineConfig", {{"Reels", "[3,3,3]"}, {"ReeItems", "A|1,B|2"}, {"Lines", 20}, {"Wild", true}});
}

// Fits `kRowConfig`: prizes stand on the sheet "Bonus", as its table group says, and "V" holds
// entries instead of rows.
WorkbookWriter RowWorkbook() {
  using namespace Fuzzing;
  // Three levels of nesting: 5 coins with the extras 1 and 2, where 2 has an extra 3 of its own.
  const Prize prize{5, {{1, {}}, {2, {{3, {}}}}}};
  return WorkbookWriter()
      .Rows<Row>({{"First", 1LL << 40, 0.5f, 1.5, {true, false}, Tint::Blue, {Tint::Red, Tint::Blue}, prize}})
      .Rows<Prize>({prize}, "Bonus")
      .Entries("V", {{"b", true}, {"f", 0.5f}, {"d", 1.5}, {"i", 5}, {"l", std::int64_t{6}}, {"n", {}}, {"s", "x"}});
}

// No configuration goes in front, as this target loads the shipped one itself.
void Workbooks(Corpus corpus) { corpus.Add(ShippedWorkbook().Content()); }

void TableConfigs(Corpus corpus) {
  const std::string shipped = Fuzzing::SourceAsset("resources/GameData/ExcleTable/Config.xml");
  // The target splits at the first zero byte, so the configuration must not hold one; zeros inside
  // the workbook do no harm.
  corpus.Add(shipped + '\0' + ShippedWorkbook().Content());
  // The conversion to std::string matters: adding '\0' to the bare array would move a pointer by 0
  // and lose the separator.
  corpus.Add(std::string(Fuzzing::kRowConfig) + '\0' + RowWorkbook().Content());
}

void BridgeMessages(Corpus corpus) {
  corpus.Add(R"({"tag":"getadid","code":1,"data":"38400000-8cf0-11bd-b23e-10b96e40000d"})");
  corpus.Add(R"({"tag":"takephoto","code":0,"data":""})");
  corpus.Add(R"({"tag":"sharePic","code":-1,"data":"cancelled"})");
}

void ServerReplies(Corpus corpus) {
  using Field = std::optional<std::string>;
  // The last `Field()` is an absent value, which is not the same as an empty text.
  corpus.Add(JsonHelper::ToJson(MessageItem<>::Create(MessageItem<>::kSuccess, Field("1042"), Field("K7Q2"), Field())));
  corpus.Add(JsonHelper::ToJson(MessageItem<>::CreateError(0, 12, "busy")));
  corpus.Add(R"({"Version":"1.0.4","ForceUp":true})");
  LocationData place{.ip = "192.0.2.7", .type = "ipv4", .country_code = "DE", .latitude = 52.5, .longitude = 13.4};
  place.location = {.geoname_id = 2950159, .languages = {{"de", "German", "Deutsch"}}, .is_eu = true};
  corpus.Add(JsonHelper::ToJson(place));
  const UserBaseInfo someone{"u-1", "1042", "G_0417", "0_3", 4, 1};
  corpus.Add(JsonHelper::ToJson(MessageItem<>::Create(MessageItem<>::kSuccess, PlayerData(), PlayerGD())));
  corpus.Add(JsonHelper::ToJson(MessageItem<>::Create(MessageItem<>::kSuccess, std::vector{someone}, 7)));
}

/// Frames behind their 16-bit lengths, as the transport sends them: the first byte of a seed cuts the stream.
void SocketStreams(Corpus corpus) {
  ByteWriter stream;
  stream.WriteByte(6);
  const std::string reply = R"({"SC":1,"A":"1042"})";
  const MsgBase messages[] = {{1, 5, 1700000000000, {}},
                              {2, 0, 7, 1700000000001, Bytes(reply.begin(), reply.end())},
                              {3, 1, MsgBase::kNoMsgId, 1700000000002, Bytes(3000, 0x41)}};
  for (const MsgBase& message : messages) {
    const Bytes frame = MsgPackerBase().Pack(message);
    // The length counts the frame without these two bytes, and must fit 16 bits.
    stream.WriteShort(static_cast<std::uint16_t>(frame.size()));
    stream.WriteRaw(frame);
  }
  corpus.Add(stream.ToBytes());

  // A body that inflates one byte beyond what a frame may hold.
  ByteWriter bomb;
  bomb.WriteByte(255);
  // A run of equal bytes shrinks so far that the packed body still fits the 16-bit lengths below,
  // though it inflates past the limit.
  const Bytes body = CompressHelper::CompressBytes(Bytes(MsgPackerBase::kLongestBody + 1, 0));
  bomb.WriteShort(static_cast<std::uint16_t>(MsgPackerBase::kHeaderSize + body.size()));
  // The header is written by hand from here to the body's length: 2 + 1 + 1 + 2 + 8 + 2 = 16
  // bytes. `kHeaderSize` has to agree, or the frame length above would be wrong.
  bomb.WriteShort(4);
  bomb.WriteByte(0);
  bomb.WriteByte(MsgPackerBase::COMPRESS_MASK);
  bomb.WriteShort(8);
  bomb.WriteLong(1700000000003);
  bomb.WriteShort(static_cast<std::uint16_t>(body.size()));
  bomb.WriteRaw(body);
  corpus.Add(bomb.ToBytes());
}

/// Bodies of replies to form messages: a success, a refusal, and a success whose text is cut off.
void FormReplies(Corpus corpus) {
  const auto reply = [](std::uint16_t id, std::uint8_t code, std::string_view text) {
    ByteBuffer buffer;
    buffer.WriteShort(id);
    buffer.WriteByte(code);
    buffer.WriteString(text);
    return buffer.ToBytes();
  };
  corpus.Add(reply(7, 1, R"({"SC":1,"A":"1042"})"));
  // An empty text still writes its count, so this seed has 2 + 1 + 2 = 5 bytes.
  corpus.Add(reply(7, 2, ""));
  // The text takes 7 bytes in UTF-8, so the whole reply has 12. Without the last two, the count
  // still says 7 while 5 are left, and the cut falls inside the "ß". The id 300 needs both bytes
  // of its field.
  const Bytes whole = reply(300, 1, "Grüße");
  corpus.Add(ByteSpan(whole).first(whole.size() - 2));
}

/// Datagrams of the server, id first: a text, bytes, and a kind that nobody reads.
void Datagrams(Corpus corpus) {
  ByteBuffer text;
  text.WriteShort(9);
  text.WriteByte(UdpNetWorkManager::kText);
  text.WriteString(R"({"room":3,"seat":"Grüße"})");
  corpus.Add(text.ToBytes());
  ByteBuffer bytes;
  bytes.WriteShort(300);
  bytes.WriteByte(UdpNetWorkManager::kBytes);
  bytes.WriteBytes(Bytes{0xAA, 0xBB, 0xCC});
  corpus.Add(bytes.ToBytes());
  // The id 9 in little-endian order, then kind 7, with no payload behind it.
  corpus.Add(Bytes{9, 0, 7});
}

/// Replies of the geolocation service: a place in the European Union, one outside, and one it does not know.
void Geolocations(Corpus corpus) {
  LocationData inside{.ip = "192.0.2.7", .type = "ipv4", .country_code = "DE", .latitude = 52.5, .longitude = 13.4};
  inside.location = {.geoname_id = 2950159, .languages = {{"de", "German", "Deutsch"}}, .is_eu = true};
  corpus.Add(JsonHelper::ToJson(inside));
  // Has no coordinates, unlike the place above; fields that are not named keep their defaults.
  LocationData outside{.ip = "2001:db8::1", .type = "ipv6", .country_code = "CA", .city = "Montréal"};
  outside.location = {.capital = "Ottawa", .calling_code = "1", .is_eu = false};
  corpus.Add(JsonHelper::ToJson(outside));
  // Written by hand to put nulls where the other replies have a text, numbers and a flag.
  corpus.Add(R"({"ip":"198.51.100.4","type":null,"latitude":null,"location":{"is_eu":null}})");
}

}  // namespace
}  // namespace tindlewick

int main(int argc, char** argv) {
  using namespace tindlewick;
  if (argc != 2) {
    std::cerr << "usage: fuzz-seeds FOLDER\n";
    return 2;
  }
  const fs::path folder = argv[1];
  // Each call turns its path into a `Corpus`, which creates the folder. A new target needs its
  // function above and a line here.
  AccountFiles(folder / "account-file");
  PlayerRecords(folder / "player-records");
  Databases(folder / "database");
  StoredSettingsFiles(folder / "stored-settings");
  Workbooks(folder / "workbook");
  TableConfigs(folder / "table-config");
  BridgeMessages(folder / "bridge");
  ServerReplies(folder / "server-json");
  SocketStreams(folder / "socket-stream");
  FormReplies(folder / "form-reply");
  Datagrams(folder / "datagram");
  Geolocations(folder / "geolocation");
  return 0;
}
