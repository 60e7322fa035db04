#include <gmock/gmock.h>

#include "support/Driver.h"
#include "support/Hex.h"
#include "support/SampleRecords.h"
#include "support/WorkbookWriter.h"
#include "tables/ExcelReaderExtention.h"
#include "tables/TableDataMannager.h"
#include "tables/TableRecords.h"

namespace tindlewick {
namespace {

using namespace ExcelReaderExtention;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

using namespace SampleRecords;

constexpr std::string_view kConfig = R"(
  <config>
    <tableGroup name="Row"><sheet> A </sheet><sheet/></tableGroup>
    <table name="A" direction="vert"/>
    <table name="Row">
      <f name="Big" type="long"/> <f name="Name" type="string" count="1"/>
      <f name="Odds" type="float"/> <f name="Rate" type="double"/> <f name="Flags" type="bool" count="9"/>
      <f name="Main" type="enum"/> <f name="Others" type="enum" enumName="Tint" count="0"/>
      <f name="Top" type="Prize"/>
    </table>
    <more><table name="Prize"><f name="Coins" type="int"/><f name="Extras" type="Prize" count="0"/></table></more>
    <excel name="Book" direction=" vert "/>
  </config>)";

const std::string kRow =
    Hex("FEFFFFFFFFFFFFFF  02000000 C3A9  0000003F  000000000000F83F  0300 01 00 02"
        "01000000  0200 01000000 00000000  07000000 0100 08000000 0000");
const std::string kEntries =
    Hex("01000000 62 01 01  01000000 66 02 0000003F  01000000 64 03 000000000000F83F"
        "01000000 69 04 05000000  01000000 6C 05 0600000000000000"
        "01000000 6E 09  01000000 73 06 05000000 5B332C345D");
const std::string kBook = Hex("02  01000000 41 72000000") + kRow + kRow + Hex("01000000 56 4C000000") + kEntries;

class Tables : public testing::Test {
 protected:
  void SetUp() override {
    tables_.OnException = [reports = &reports_](const std::exception& error) { reports->push_back(error.what()); };
  }

  void Use(std::string_view config, std::string book) {
    reports_.clear();
    tables_.InitConfig(config, [book = std::move(book), loads = &loads_](const std::string&) {
      ++*loads;
      return book;
    });
  }

  /// Reads a sheet that has this data, in a workbook that was never asked for before.
  template <class T>
  const std::vector<T>* Read(std::string_view config, const std::string& data) {
    Use(config, WorkbookWriter().Sheet(PlainTypeName(typeid(T)), StringHelper::ToBytes(data)).Content());
    return tables_.GetTableRowDatas<T>(std::to_string(loads_));
  }

  TableDataMannager& tables_ = TableDataMannager::I();
  std::vector<std::string> reports_;
  int loads_ = 0;
};

TEST_F(Tables, AWorkbookSpelledOutReadsIntoRecords) {
  Use(kConfig, kBook);
  EXPECT_EQ(tables_.GetVertTableData("Book", "A"), nullptr);
  EXPECT_THAT(reports_, ElementsAre(HasSubstr("dont find field:Big"), "Read table:A data error"));

  const std::vector<Row>* rows = tables_.GetTableRowDatas<Row>("Book", "A");
  ASSERT_NE(rows, nullptr);
  const std::string row = R"({"Name":"é","Big":-2,"Odds":0.5,"Rate":1.5,"Flags":[true,false,false],"Main":1,)"
                          R"("Others":[1,0],"Top":{"Coins":7,"Extras":[{"Coins":8,"Extras":[]}]}})";
  EXPECT_EQ(JsonHelper::ToJson(*rows), "[" + row + "," + row + "]");
  EXPECT_EQ(tables_.GetTableRowDatas<Row>("Book", "A"), rows);

  EXPECT_EQ(tables_.GetTableRowDatas<Row>("Book", "V"), nullptr);
  const VertTable expected{{"b", true}, {"f", 0.5f},   {"d", 1.5}, {"i", 5}, {"l", std::int64_t{6}},
                           {"n", {}},   {"s", "[3,4]"}};
  EXPECT_TRUE(*tables_.GetVertTableData("Book", "V") == expected);
  EXPECT_EQ(loads_, 1);
  EXPECT_EQ(tables_.GetVertTableData("Book", "Missing"), nullptr);
}

TEST_F(Tables, CutDataIsAnErrorAndNeverACrash) {
  for (std::size_t length = 1; length < kBook.size(); ++length) {
    Use(kConfig, kBook.substr(0, length));
    EXPECT_THROW(tables_.GetTableRowDatas<Row>("Book", "A"), std::out_of_range) << length;
  }
  Use(kConfig, Hex("9A  9200009A"));
  EXPECT_THROW(tables_.GetTableRowDatas<Row>("Book", "A"), std::invalid_argument) << "a negative length of a name";
  for (std::size_t length = 0; length < kRow.size(); ++length) {
    EXPECT_EQ(FunHelper::Try([&] { return Read<Row>(kConfig, kRow.substr(0, length)); }), nullptr) << length;
  }
  int refused = 0;
  for (std::size_t length = 1; length < kEntries.size(); ++length) {
    const std::string sheet = std::to_string(length);
    Use(kConfig, WorkbookWriter().Sheet(sheet, StringHelper::ToBytes(kEntries.substr(0, length))).Content());
    refused += !tables_.GetVertTableData("Book", sheet);
  }
  EXPECT_EQ(refused, 7 * 5) << "the cuts inside a key or before a type code";

  Use(kConfig, WorkbookWriter().Sheet("Twice", StringHelper::ToBytes(kEntries + kEntries)).Content());
  EXPECT_EQ(tables_.GetVertTableData("Book", "Twice"), nullptr);
}

TEST_F(Tables, SaysWhyASheetFails) {
  const std::string kNoValue = "read field date error  field:Coins whit class:Prize at row:";
  const std::pair<std::string, std::string> cases[] = {
      {R"(<f name="coins" type="int"/>)", "dont find field:coins whit class:Prize"},
      {R"(<f name="Coins" type="int"/>)", kNoValue + "3"},
      {R"(<f name="Coins" type="short"/>)", kNoValue + "1"},
      {R"(<f name="Coins" type="Unknown"/>)", kNoValue + "1"},
      {R"(<f name="Coins" type="enum" count="2"/>)", kNoValue + "1"},
      {R"(<f name="Coins" type="long"/>)", "[field:Coins] with [class:Prize] at [row:1] [column:1] [value:1]"},
      {R"(<f name="Coins" type="int" count="2"/>)", "read field date type error"},
      {R"(<f name="Extras" type="Prize"/>)", "the table Prize contains itself"},
      {"", "the table Prize has no fields"},
  };
  for (const auto& [fields, report] : cases) {
    EXPECT_EQ(Read<Prize>(R"(<table name="Prize">)" + fields + "</table>", Hex("01000000 00000000 00")), nullptr);
    EXPECT_THAT(reports_, testing::IsSupersetOf({HasSubstr(report), HasSubstr("Read table:Prize data error")}));
  }
  for (const std::string fields : {R"(<f name="Coins" type="int" count="x"/>)", "<!-- comment -->", "text"}) {
    EXPECT_THROW(Read<Prize>(R"(<table name="Prize">)" + fields + "</table>", "data"), std::runtime_error) << fields;
  }
  EXPECT_EQ(Read<Prize>(kConfig, std::string(6'000'000, '\1')), nullptr);
  EXPECT_THAT(reports_, testing::Contains("the table Prize contains itself"));
}

TEST_F(Tables, AMalformedConfigurationIsRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {"<table/>", "path has table no name attribute!"},
      {R"(<table name="T"/><table name="T"/>)", "path alery has table T"},
      {"<tableGroup/>", "path has TableGroup no name attribute!"},
      {R"(<tableGroup name="T"/>)", "path  don't find TableGroup T!"},
      {"<excel/>", "path has excelNode no name attribute!"},
      {"<open>", "path is not XML"},
  };
  for (const auto& [elements, message] : cases) {
    const std::string config = "<config>" + elements + "</config>";
    EXPECT_THAT([&] { tables_.InitConfig(config, {}, "path"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

template <class... Records>
void ExpectShippedTablesToRead(const Records&... records) {
  WorkbookWriter book;
  (book.Rows<Records>({records}), ...);
  UseWorkbooks({{"Book", book.Entries("MachineConfig", {{"Reels", "[3,3]"}})}});
  const auto expectSame = []<class T>(const T& record) {
    const std::vector<T>* rows = TableDataMannager::I().GetTableRowDatas<T>("Book");
    EXPECT_EQ(rows ? JsonHelper::ToJson(*rows) : "", JsonHelper::ToJson(std::vector{record}));
  };
  (expectSame(records), ...);
}

TEST_F(Tables, TheShippedConfigurationFitsEveryRecord) {
  using namespace ExcelReadCode;
  const Driver game;
  ExpectShippedTablesToRead(SlotsLevelConfig{1, 2, "a", "b", "c", "d"}, SlotsPayLine{1, "a", 2, 3, {4, 5}},
                            LineWinConfigs{1, "a", "b"}, ReelItemsConfig{1, "a", 2, {"b", "c"}},
                            GameLevelConfig{1, 2, "a", 3, 4}, MultiLanguageMap{1, "a", {"b"}},
                            Three7MatchConfig{1, "a", "b", "c", 2});
  EXPECT_THAT(GetMultiple<std::vector<int>>(tables_.GetVertTableData("Book", "MachineConfig"), "Reels"),
              ElementsAre(3, 3));
  EXPECT_EQ(tables_.GetTableRowDatas<SlotsLevelConfig>("Missing"), nullptr);
}

TEST(TableValues, AreSplitAndLookedUp) {
  EXPECT_THAT(GetArrayString("a | b ,\u3000c|d,", {}, ',', '|'), ElementsAre("a", "c", ""));
  EXPECT_THAT(GetArrayString(
                  "a|b,c|d", [](const std::string& part) { return part == "d"; }, ',', '|'),
              ElementsAre("", "d"));
  EXPECT_THAT(GetArrayString("", {}, ',', '|'), testing::IsEmpty());
  const auto number = [](const std::string& text) { return text.empty() ? -1 : std::stoi(text); };
  EXPECT_THAT((GetKVPairs<int, int>("1: 10:5,2", number, number, ',', ':')), ElementsAre(Pair(1, 10), Pair(2, -1)));

  const VertTable entries{{"none", {}}, {"int", 5}};
  EXPECT_EQ(GetSample(&entries, "int", 9), 5);
  EXPECT_EQ(GetSample(&entries, "none", 9), 0);
  EXPECT_EQ(GetSample(&entries, "missing", 9), 9);
  EXPECT_EQ(GetSample(nullptr, "int", 9), 9);
  EXPECT_THROW(GetSample<std::int64_t>(&entries, "int"), std::bad_variant_access);
  EXPECT_EQ(GetMultiple(&entries, "int", 9), 9);
}

}  // namespace
}  // namespace tindlewick
