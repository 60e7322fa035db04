/*
 * Pins down the JSON text exchanged with the server and stored by the program. Record holds one
 * member of each supported kind, and kFull sets every one of them to something other than its
 * default, so a member lost on the way shows up as a difference in the text. The later tests cover
 * lenient reading, refusal of bad text, and the envelopes and tuples built on the same conversion.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "helpers/CTuple.h"
#include "helpers/JsonHelper.h"
#include "helpers/messages/MessageItem.h"

namespace tindlewick {
namespace {

using namespace JsonHelper;

BOOST_DEFINE_ENUM_CLASS(Mode, Single, Multi)

struct Record {
  // Decoding calls this hook once the object is read. The counter is left out of the description
  // below, so it does not appear in the text.
  void EndInit() { ++endInits; }

  std::int64_t Coins = 2000;
  int Level = 1;
  bool Rated = false;
  float Volume = 0.1f;
  std::string Name = "G";
  std::optional<std::string> Email;
  Mode Table = Mode::Single;
  DateTime Bonus;
  std::set<int> Themes{1, 2};
  std::map<int, std::vector<std::string>> Notes;
  int endInits = 0;
};
BOOST_DESCRIBE_STRUCT(Record, (), (Coins, Level, Rated, Volume, Name, Email, Table, Bonus, Themes, Notes))

constexpr std::string_view kFull =
    R"({"Coins":9223372036854775807,"Level":-3,"Rated":true,"Volume":0.7,"Name":"é\"[","Email":"a@b","Table":1,)"
    R"("Bonus":"2025-03-09T10:20:30.5Z","Themes":[7],"Notes":{"4":["x"]}})";

TEST(Json, WritesFieldsInOrderAndReadsThemBackExactly) {
  EXPECT_EQ(ToJson(Record()), R"({"Coins":2000,"Level":1,"Rated":false,"Volume":0.1,"Name":"G","Email":null,)"
                              R"("Table":0,"Bonus":"0001-01-01T00:00:00","Themes":[1,2],"Notes":{}})");
  // The Coins value is the largest 64-bit integer, which a detour through double would round, so
  // the comparison also proves that integers stay integers.
  EXPECT_EQ(ToJson(Clone(FromBytes<Record>(AsBytes(kFull)))), kFull);
  EXPECT_EQ(ToJson(DecodeJosn(kFull)), kFull);
  EXPECT_EQ(ToJson(std::unique_ptr<Record>()), "");
  EXPECT_EQ(DecodeJosn<std::unique_ptr<Record>>(""), nullptr);
  EXPECT_EQ(ToJson(std::string("a\xff")), "\"a�\"");
}

TEST(Json, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  // Level accepts 5.0 because the number is whole, Table accepts the enumerator's name as well as
  // its number, and a null text becomes an empty one.
  const auto record = DecodeJosn<Record>(R"({"Other":[{}],"Table":"Multi","Level":5.0,"Name":null})");
  EXPECT_EQ(record.Coins, 2000);
  EXPECT_EQ(record.Level, 5);
  EXPECT_EQ(record.Name, "");
  EXPECT_EQ(record.Table, Mode::Multi);
  EXPECT_EQ(record.endInits, 1);
}

TEST(Json, MalformedOrIllFittingTextIsAJsonError) {
  // Cutting the closing brace already leaves an incomplete object, so each shorter prefix must be
  // refused.
  for (std::size_t length = 0; length < kFull.size(); ++length) {
    EXPECT_THROW(DecodeJosn<Record>(kFull.substr(0, length)), JsonError) << length;
  }
  for (const char* text : {"null", "[]", "{}x", R"({"Coins":null})", R"({"Coins":"5"})", R"({"Coins":1.5})",
                           R"({"Coins":9223372036854775808})", R"({"Coins":1e30})", R"({"Level":-2147483649})",
                           R"({"Rated":1})", R"({"Volume":1e99})", R"({"Name":3})", R"({"Table":"Triple"})",
                           R"({"Bonus":"soon"})", R"({"Themes":{}})", R"({"Notes":{"x":[]}})"}) {
    EXPECT_THROW(DecodeJosn<Record>(text), JsonError) << text;
  }
  // The brackets balance, so it is the depth that is refused, before recursion could exhaust the
  // stack.
  EXPECT_THROW(DecodeJosn(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
  EXPECT_THAT([] { DecodeJosn<Record>(R"({"Notes":{"4":[1]}})"); },
              testing::ThrowsMessage<JsonError>(testing::StrEq("Notes: 4: expected a text, found number")));
}

TEST(Json, EnvelopesAndTuplesUseTheServersMemberNames) {
  EXPECT_EQ(ToJson(CTuple<>::Create(1, "x")), R"({"A":1,"B":"x"})");
  EXPECT_EQ(ToJson(MessageItem<>::Create(0)), R"({"SC":0,"EC":0,"EM":null})");
  EXPECT_EQ(ToJson(MessageItem<>::CreateError(0, 10000, "no")), R"({"SC":0,"EC":10000,"EM":"no"})");
  EXPECT_EQ(ToJson(MessageItem<>::Create(1, 2, true)), R"({"SC":1,"EC":0,"EM":null,"A":2,"B":true})");

  // A null payload is accepted inside an envelope, although a bare null is refused as a Record
  // above. The absent SC keeps its 0.
  const auto failure = DecodeJosn<MessageItem<Record>>(R"({"A":null,"EC":7})");
  EXPECT_EQ(failure.SC, 0);
  EXPECT_EQ(failure.EC, 7);
}

TEST(Tuples, DeBoxChecksEveryElement) {
  using Boxes = std::vector<std::any>;
  const auto unbox = CTuple<>::DeBox<int, std::string>;
  // An empty box yields the default of its type and the surplus 6 is ignored, while a box too few
  // or of the wrong type throws.
  EXPECT_EQ(unbox(Boxes{4, {}, 6}), (CTuple{4, std::string()}));
  EXPECT_FALSE(unbox(4));
  EXPECT_THROW(unbox(Boxes{4}), std::out_of_range);
  EXPECT_THROW(unbox(Boxes{4, 5}), std::bad_any_cast);
}

}  // namespace
}  // namespace tindlewick
