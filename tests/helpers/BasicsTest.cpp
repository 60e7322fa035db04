/*
 * Feeds small values to the general helpers and compares the answers: string keys and decoding,
 * damaged keys, version numbers, arithmetic, guarded calls and list operations. The tests share
 * only aliases and two enums, no state, so they can run in any order. Much of what they fix is
 * behaviour at the edges, such as empty lists, positions outside a list and overflow.
 */
#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <numeric>

#include "helpers/CollectionsHelper.h"
#include "helpers/DamagedKeys.h"
#include "helpers/FunHelper.h"
#include "helpers/MathHelper.h"
#include "helpers/NetHelper.h"
#include "helpers/StringHelper.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;
using namespace CollectionsHelper;
using Ints = std::vector<int>;

// Both enums have a value Open, so their keys differ only if the type is part of the key.
BOOST_DEFINE_ENUM_CLASS(Door, Open, Shut)
BOOST_DEFINE_ENUM_CLASS(Shop, Open)

TEST(Strings, ObjectKeysSeparateTypesAndValues) {
  using StringHelper::GetObjectKey;
  EXPECT_THAT(GetObjectKey(Door::Shut), testing::EndsWith("Door_Shut"));
  EXPECT_FALSE(HaveRepeat(std::vector{GetObjectKey(Door::Open), GetObjectKey(Shop::Open), GetObjectKey(Door{7}),
                                      GetObjectKey(Door{8}), GetObjectKey(7), GetObjectKey("7")}));
  EXPECT_EQ(GetObjectKey("7"), GetObjectKey(std::string("7")));
  EXPECT_EQ(GetObjectKey(std::optional<int>()), "");
}

TEST(Strings, DecodesHexEscapesAndUtf8) {
  using namespace StringHelper;
  // The space counts as a character: it pairs with 7 to make the third byte, while abc leaves one
  // digit over.
  EXPECT_THAT(HexToBytes("0aFF 7"), ElementsAre(0x0A, 0xFF, 7));
  EXPECT_THAT([] { HexToBytes("abc"); },
              ThrowsMessage<std::invalid_argument>(StrEq("The binary key cannot have an odd number of digits: abc")));
  EXPECT_THROW(HexToBytes("0g"), std::invalid_argument);

  // The halves d83c and dca1 join to 0x10000 + (0x3C << 10) + 0xA1 = 0x1F0A1. A lone half becomes
  // the replacement character, and escapes that lack digits stay as they are.
  EXPECT_EQ(Unicode2String(R"(\u0041\U00e9\u20AC\ud83c\udca1 \ud83c \u12g4 \u123)"), R"(Aé€🂡 � \u12g4 \u123)");
  EXPECT_EQ(Utf8ToString(AsBytes("é€🂡 \xff \xc0\x80 \xed\xa0\x80 \xe2\x82")), "é€🂡 � � � �");
  // é and è begin with the same byte 0xC3, so a comparison of single bytes would report a repeat.
  EXPECT_FALSE(StringHelper::HaveRepeat("éè"));
  EXPECT_TRUE(StringHelper::HaveRepeat("éaé"));
}

TEST(DamagedKeys, AMissingKeyIsFoundWithAByteOrTwoChangedAndNoOtherKey) {
  constexpr std::string_view records[] = {"datakey_1", "datakey_3", "datakey_4"};
  const struct {
    std::string stored;
    std::vector<std::string_view> standsFor;
  } cases[] = {
      {"datak\x12y_3", {"datakey_3"}},
      {"dXtakeX_3", {"datakey_3"}},
      // As near to two missing ones: either may be it.
      {"datakey_7", {"datakey_1", "datakey_3"}},
      {"dXtXkeX_3", {}},
      {"datakey_33", {}},
      {"datakey_4", {}},
      {"datakey_3.damaged-1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const std::map<std::string, int, std::less<>> values = {{"datakey_4", 4}, {c.stored, 3}};
    const auto found = DamagedKeys::Find(values, records);
    if (c.standsFor.empty()) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].stored, c.stored);
    EXPECT_EQ(found[0].standsFor, c.standsFor);
    // A single candidate gives its own name; with two, nothing decides between them and the stored
    // name stays.
    EXPECT_EQ(found[0].AsideName(), c.standsFor.size() == 1 ? c.standsFor[0] : c.stored);
  }
  // Most of a key stands after a change, so that no short key passes for another.
  EXPECT_THAT(DamagedKeys::StandsFor("cXXns", std::vector<std::string_view>{"coins"}), ElementsAre("coins"));
  // One change in two characters leaves only half of the key, whereas cXXns keeps three of five.
  EXPECT_TRUE(DamagedKeys::StandsFor("ad", std::vector<std::string_view>{"ab"}).empty());
}

TEST(Versions, CompareInOrderOfSignificance) {
  EXPECT_THAT(NetHelper::VesrionCode("2.10", 3), ElementsAre(2, 10, 0));
  // Parts that are no number or too large count as 0, and the fifth is cut off.
  EXPECT_THAT(NetHelper::VesrionCode(" +1 .x.99999999999.4.5", 4), ElementsAre(1, 0, 0, 4));
  // The parts compare as numbers, so 9 comes before 10, and a fourth part is ignored. An empty
  // local version needs an update to a given one even if that is 0.0.0.
  const std::tuple<const char*, const char*, bool> cases[] = {{"2.0.0", "1.9.9", false},
                                                              {"1.9.9", "2.0.0", true},
                                                              {"1.5.0", "1.4.9", false},
                                                              {"1.2.9", "1.2.10", true},
                                                              {"1.2", "1.2.0.7", false},
                                                              {"", "0.0.0", true},
                                                              {"", "", false}};
  for (const auto& [local, server, needed] : cases) {
    EXPECT_EQ(NetHelper::NeedUpdate(local, server), needed) << local << " against " << server;
  }
}

TEST(Math, DivisorsAndInterpolation) {
  using namespace MathHelper;
  // INT_MIN % -1 overflows in C++, so this pair must not reach a plain remainder.
  EXPECT_THAT((Ints{GetGCD(12, 18), GetGCD(7, 7), GetGCD(0, 12), GetGCD(INT_MIN, -1)}), ElementsAre(6, 7, 1, -1));
  EXPECT_EQ(GetGCD(Ints{40, 0, -3, 100}, std::identity()), 20);
  // The weight is limited to 0 to 1: -3 gives the start, 7 the end, and 0.25 gives 2 + 4 * 0.25 =
  // 3.
  EXPECT_THAT((std::vector{LerpDouble(2, 6, -3), LerpDouble(2, 6, 0.25), LerpDouble(2, 6, 7)}), ElementsAre(2, 3, 6));
}

TEST(Guards, ExceptionsGoToTheHandlerAndNoFurther) {
  using namespace FunHelper;
  std::vector<std::string> seen;
  const ExceptionHandler note = [&](const std::exception& error) { seen.push_back(error.what()); };
  const auto fail = [](const char* why) -> int { throw std::runtime_error(why); };

  EXPECT_EQ(SafeInvoke(std::minus(), 5, 3, note), 2);
  // The last argument may be a handler. A failed call gives 0 with or without one, and an empty
  // function gives 0 without a report.
  EXPECT_EQ(SafeInvoke(fail, "dropped"), 0);
  EXPECT_EQ(SafeInvoke(fail, "noted", note), 0);
  EXPECT_EQ(SafeInvoke(std::function<int(int)>(), 1, note), 0);
  Try([] { throw 42; }, note);
  EXPECT_THAT(seen, ElementsAre("noted", "unknown exception"));

  EXPECT_EQ(Try([&] { return fail("replaced"); }, [](const std::exception&) { return 9; }), 9);
  // What the handler itself throws is passed on to the caller.
  EXPECT_THROW(SafeInvoke(fail, "first", [](const std::exception&) { throw std::bad_cast(); }), std::bad_cast);
}

TEST(Guards, DoCountsWithoutAGuard) {
  Ints seen;
  FunHelper::Do([&](int i) { seen.push_back(i); }, 2);
  // With two bounds the last one is included. At INT_MAX, a counter raised once more before the
  // test would overflow.
  FunHelper::Do(INT_MAX, INT_MAX, [&](int i) { seen.push_back(i); });
  EXPECT_THAT(seen, ElementsAre(0, 1, INT_MAX));
  EXPECT_THAT(FunHelper::Do([](int i) { return i * i; }, 3), ElementsAre(0, 1, 4));
  EXPECT_NO_THROW(FunHelper::Do(1, 0, Delegate<void(int)>()));
  EXPECT_THROW(FunHelper::Do(Action()), std::bad_function_call);
}

TEST(Collections, EndsAndRangesAcceptAnyBounds) {
  Ints list{1, 2, 3, 4, 5};
  for (const int outside : {-1, 5}) Swap(list, 0, outside);
  EXPECT_EQ(GetRange(list, 0, 9), (Ints{1, 2, 3, 4, 5}));
  EXPECT_EQ(GetRange(list, 2, 2), Ints());
  EXPECT_FALSE(GetRange(list, 5, 6) || GetRange(list, 2, 1));
  EXPECT_THROW(GetByCount(list, -1), std::out_of_range);

  EXPECT_THAT(GetByCount(list, 2, true), ElementsAre(1, 2));
  // The flag above also took 1 and 2 out of the list, so 3, 4, 5 remain. Braces evaluate from left
  // to right: head 3, tail 5, and 4 is then last.
  EXPECT_THAT((Ints{PopHead(list), PopTail(list), Last(list)}), ElementsAre(3, 5, 4));
  EXPECT_THAT(GetByCount(list, 9, true), ElementsAre(4));
  EXPECT_THAT((Ints{PopHead(list), PopTail(list), Last(list)}), ElementsAre(0, 0, 0));
}

TEST(Collections, AWalkSeesAppendedElementsAndCanStop) {
  Ints list{1};
  Operation(list, [&](int, int value) {
    // The list may move in memory as it grows, so the walk cannot rely on iterators across this
    // call. At 4 the action appends 8 and returns false, which stops it.
    list.push_back(value * 2);
    return value < 4;
  });
  EXPECT_THAT(list, ElementsAre(1, 2, 4, 8));
}

TEST(Collections, FoldsSelectionsAndCopies) {
  const Ints list{3, 7, 7, 1};
  const auto greater = [](int best, int, int value) { return value > best; };
  const auto big = [](int, int value) { return value > 2; };
  EXPECT_EQ(Max(list, greater), 7);
  EXPECT_EQ(MaxIndex(list, greater), 1);
  EXPECT_EQ(MaxIndex(list, [](int best, int, int value) { return value >= best; }), 2);
  EXPECT_EQ(MaxIndex(Ints(), greater), -1);
  EXPECT_THROW(Max(list, Delegate<bool(int, int, int)>()), std::bad_function_call);
  EXPECT_EQ(Sum<int>(list, std::plus()), 18);
  EXPECT_EQ(GetCount(list, big), 3);
  EXPECT_THAT(Gather(list, big), ElementsAre(Pair(false, Ints{1}), Pair(true, Ints{3, 7, 7})));
  // Order and repeats come from the second list.
  EXPECT_THAT(GetIntersectAB(Ints{1, 7, 1}, list), ElementsAre(7, 7, 1));
  EXPECT_TRUE(IntersectAB(list, Ints{9, 1}));
  EXPECT_TRUE(HaveRepeat(Ints{1, 2}, std::greater()));
  // std::plus adds index and value, 0 + 3, 1 + 7, 2 + 7 and 3 + 1; the empty list in the middle
  // adds nothing.
  EXPECT_EQ(ListToString(Combine(std::vector{MyClone(Ints{1}, std::negate()), {}, MyClone(list, std::plus())})),
            "-1,3,8,9,4");
}

TEST(Collections, RemovalsFillGapsFromTheEndUnlessOrdered) {
  const auto even = [](int, int value) { return value % 2 == 0; };
  // 5 moves into the place of 2, and the 4 then at the end is dropped, which gives 1, 5, 3.
  EXPECT_THAT(RemoveBy(std::array{1, 2, 3, 4, 5}, even), ElementsAre(1, 5, 3));
  // The last 2 moves to the front and must be tested again there before 3 takes its place.
  EXPECT_THAT(ExceptArray_NSO(Ints{2, 1, 3, 2}, Ints{2}), ElementsAre(3, 1));
  EXPECT_THAT(ExceptArray_SO(Ints{2, 1, 3, 2}, Ints{2}), ElementsAre(1, 3));
  Ints list{1, 1, 2, 3, 2, 4};
  DistinctList(list, std::equal_to());
  EXPECT_THAT(list, ElementsAre(1, 4, 2, 3));
  ExceptList_SO(list, Ints{1});
  EXPECT_THAT(list, ElementsAre(4, 2, 3));
}

TEST(Collections, SortingASortedListStaysShallow) {
  Ints mixed{31, 10, 20, 32, 11, 5};
  MySort(mixed, [](int pivot, int value) { return value / 10 < pivot / 10; });
  EXPECT_THAT(mixed, ElementsAre(5, 11, 10, 20, 31, 32));  // ties end where the partitions put them

  // Sorted input is the worst case for a quicksort that takes an end as its pivot: calls could
  // nest 2,000 deep. The limit of 16,000 bytes leaves 8 per element, too little for such nesting.
  Ints sorted(2000);
  std::iota(sorted.begin(), sorted.end(), 0);
  const auto top = reinterpret_cast<std::intptr_t>(__builtin_frame_address(0));
  std::intptr_t stackUsed = 0;
  MySort(sorted, [&](int pivot, int value) {
    stackUsed = std::max(stackUsed, top - reinterpret_cast<std::intptr_t>(__builtin_frame_address(0)));
    return value < pivot;
  });
  EXPECT_TRUE(std::ranges::is_sorted(sorted));
  EXPECT_LT(stackUsed, 16'000);
}

}  // namespace
}  // namespace tindlewick
