/*
 * Covers handler tables, access to members by name, object pools, id generation and the thread
 * helper. Screen supplies a table whose rows the handler tests turn into actions through Row, and
 * Account with Reply supplies described classes for calls and copies by name. The pools, the id
 * generator's mask and the thread limit are shared by the whole process, so a test that changes
 * one affects what runs after it.
 */
#include <gmock/gmock.h>

#include <latch>
#include <map>

#include "helpers/ThreadHelper.h"
#include "helpers/messages/HandlerTable.h"
#include "helpers/objects/IdGenerater.h"
#include "helpers/objects/ObjectHelper.h"
#include "helpers/objects/UniqueIdGenerater.h"
#include "support/VirtualClock.h"

namespace tindlewick {
namespace {

using namespace ObjectHelper;
using StringHelper::GetObjectKey;
using testing::ElementsAre;

// The values are deliberately out of order and include a negative one, so that declaration order
// and value order give different indexes.
enum class Round { Deal = 5, Draw = -1, Double = 0 };
BOOST_DESCRIBE_ENUM(Round, Deal, Draw, Double)

class Screen : public Trackable {
 public:
  // Built inside the class, where the private methods can be named. Row picks its entries by
  // position, so inserting or moving a row changes what the tests below invoke.
  static HandlerTable<Screen> Handlers() {
    return {
        {&Screen::Refresh, 4, nullptr, Round::Deal},
        {&Screen::Show, Round::Draw},
        {&Screen::Count, NetMsgHandlerAttribute(5, 7)},
        {&Screen::Count, NetMsgHandlerAttribute({5, 7})},
    };
  }

  std::string log;
  static inline int counted = 0;

 private:
  void Refresh() { log += "refresh "; }
  void Show(const std::string& text) { log += text; }
  static void Count(int id, const std::any&) { counted += id; }
};

MethodInfoAction Row(int index, Screen* screen) { return {Screen::Handlers()[index].method, screen}; }

TEST(Handlers, ATableListsItsOwnRowsByKindAndInOrder) {
  std::vector<std::vector<std::string>> keys;
  std::vector<std::vector<int>> codes;
  const auto noteKeys = [&](const auto&, const LocalMsgHanderAttribute& row) { keys.push_back(row.Keys); };
  struct Heir : Screen {};
  OprationMethsAttribute<Screen, LocalMsgHanderAttribute>(noteKeys);
  // Heir inherits the table function but has no rows of its own, so this pass must add nothing to
  // the keys.
  OprationMethsAttribute<Heir, LocalMsgHanderAttribute>(noteKeys);
  OprationMethsAttribute<Screen, NetMsgHandlerAttribute>([&](auto&, auto& row) { codes.push_back(row.Keys); });
  EXPECT_THAT(keys, ElementsAre(ElementsAre(GetObjectKey(4), GetObjectKey(Round::Deal)),
                                ElementsAre(GetObjectKey(Round::Draw))));
  // Two plain arguments form an inclusive range, so 5 and 7 give 5, 6, 7, while a braced list is
  // taken literally as 5 and 7.
  EXPECT_THAT(codes, ElementsAre(ElementsAre(5, 6, 7), ElementsAre(5, 7)));
}

TEST(Handlers, AMethodTakesTheLastArgumentsByType) {
  Screen screen;
  const std::any message[] = {6, std::string("won")};
  // A method receives as many trailing arguments as it has parameters. Refresh takes none, and
  // Show takes the last one, "won", skipping the 6.
  for (const int index : {0, 1}) Row(index, &screen).Invoke(message);
  // A static method needs no object, so the null screen is fine here but throws for Show further
  // down.
  Row(2, nullptr).Invoke(message);
  MethodInfoAction(MethodInfo<Screen>(), &screen).Invoke(message);
  EXPECT_EQ(screen.log, "refresh won");
  EXPECT_EQ(Screen::counted, 6);

  // Cut to one element, the message ends with the int 6, which is not the text Show expects. With
  // no element at all there are too few arguments, which is a different error.
  EXPECT_THROW(Row(1, &screen).Invoke(std::span(message, 1)), std::bad_any_cast);
  EXPECT_THROW(Row(1, &screen).Invoke({}), std::invalid_argument);
  EXPECT_THROW(Row(1, nullptr).Invoke(message), std::invalid_argument);
}

TEST(Handlers, AnActionEndsWithItsObjectAndIsNotItsSuccessors) {
  std::optional<Screen> screen(std::in_place);
  Screen other;
  const MethodInfoAction action = Row(0, &*screen);
  EXPECT_TRUE(action == Row(0, &*screen));
  EXPECT_FALSE(action == Row(1, &*screen) || action == Row(0, &other));

  // The new Screen is built in the same storage, so its address equals that of the old one. The
  // action must tell them apart by lifetime, or it would write into the successor's log.
  screen.emplace();
  action.Invoke({});
  EXPECT_EQ(screen->log, "");
  EXPECT_FALSE(action.IsAlive() || action == Row(0, &*screen));
}

class Account {
 public:
  static int Bump(int& value) { return ++value; }

  std::string Name = "kept";
  std::optional<std::string> Email = "kept";
  int Coins = 5;
  int Level = 1;

 private:
  void Promote(int levels) { Level += levels; }
  BOOST_DESCRIBE_CLASS(Account, (), (Bump, Name, Email, Coins, Level), (), (Promote))
};

struct Reply {
  int Coins = 0;
  int Unknown = 9;
  std::string Name;
  std::optional<std::string> Email;
};
BOOST_DESCRIBE_STRUCT(Reply, (), (Coins, Unknown, Name, Email))

TEST(ByName, MethodsAreCalledWithinTheirAccess) {
  Account account;
  int value = 1;
  // Bump takes a reference and the argument is passed through as one, so the caller's value
  // changes from 1 to 2 as well.
  EXPECT_EQ(std::any_cast<int>(CallStaticMethod<Account>("Bump", value)), 2);
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(CallStaticMethod<Account>("Promote", 1).has_value());
  EXPECT_THROW(CallStaticMethod<Account>("Bump", "text"), std::invalid_argument);
  CallPrivateMethod(account, "Promote", 2);
  CallPrivateMethod(account, "Bump", value);
  EXPECT_EQ(account.Level, 3);
}

TEST(ByName, ACopySkipsWhatIsUnset) {
  Account account;
  // An empty text and an empty optional count as unset and leave the target alone. Zero is a real
  // value for a number, so Coins goes from 5 to 0, and Unknown has no counterpart in Account and
  // is passed over.
  LCBFN(Reply(), account);
  EXPECT_THAT(std::tie(account.Name, account.Email, account.Coins, account.Level),
              testing::FieldsAre("kept", "kept", 0, 1));
  LCBFN(Reply{.Name = "new", .Email = ""}, account);
  EXPECT_THAT(std::tie(account.Name, account.Email), testing::FieldsAre("new", ""));
  EXPECT_TRUE(VisitField(account, "Level", [](auto& field) { field = {}; }));
  EXPECT_EQ(account.Level, 0);
}

TEST(ByName, Enumerators) {
  // Indexes follow ascending value, -1, 0, 5, so -1 is at 0 and 5 is at 2. No enumerator has the
  // value 4, which gives -1.
  EXPECT_THAT((std::vector{EnumIndex<Round>(-1), EnumIndex<Round>(5), EnumIndex<Round>(4)}), ElementsAre(0, 2, -1));
  EXPECT_EQ(ParseEnum<Round>("Deal"), Round::Deal);
  // Names are case sensitive, and an unknown one falls back to the enumerator whose value is 0.
  EXPECT_EQ(ParseEnum<Round>("deal"), Round::Double);
}

TEST(Objects, StandInsMatchInOneDirectionOrBoth) {
  const std::map<char, std::string> standsFor{{'w', "ab"}, {'x', "bc"}, {'y', "d"}};
  EXPECT_TRUE(IsSuperEqualAngle('w', 'a', standsFor));
  EXPECT_FALSE(IsSuperEqualAngle('a', 'w', standsFor));
  EXPECT_TRUE(IsSuperEqual('a', 'w', standsFor) && IsSuperEqual('w', 'x', standsFor));
  EXPECT_FALSE(IsSuperEqual('w', 'y', standsFor) || IsSuperEqual('a', 'b', standsFor));
}

TEST(Objects, PoolsAreFirstInFirstOutAndDropTheDead) {
  using Cell = Handle<Screen>;
  Screen first, second, fresh;
  const auto create = [&] { return &fresh; };
  // The temporary Screen dies at the end of this statement, so the pool holds a dead handle that
  // the later takes must skip.
  PushToPool<Cell>("reel", std::make_unique<Screen>().get());
  for (Screen* cell : {&first, &second, &first}) PushToPool<Cell>("reel", cell);
  // Pools are separate for each element type, so the handles stored under this name are not found
  // as raw pointers.
  EXPECT_EQ(GetFromPool<Screen*>("reel"), nullptr);
  EXPECT_EQ(GetFromPool<Cell>("", create).Get(), nullptr);
  EXPECT_EQ(GetFromPool<Cell>("reel", create).Get(), &first);
  EXPECT_EQ(GetFromPool<Cell>("reel", create).Get(), &second);
  ClearnPool<Cell>("reel");
  EXPECT_EQ(GetFromPool<Cell>("reel", create).Get(), &fresh);
}

TEST(Ids, HoldMaskSecondsAndCounter) {
  const VirtualClock clock;
  UniqueIdGenerater ids;
  ids.SetMask(0x1234);
  // The mask fills the top 16 bits, the seconds of the clock the next 32, and a counter starting
  // at 1 the lowest 16.
  EXPECT_EQ(ids.GetUniqueId(), 0x1234'0000'0000'0001 + (std::int64_t{1'741'003'200} << 16));
  EXPECT_EQ(ids.GetUniqueId() & 0xFFFF, 2);
  IdGenerater::SetUniqueIdMask(0xFFFF);
  // With all 16 mask bits set the id is negative, and the mask reads back sign-extended as -1
  // rather than 65535.
  EXPECT_EQ(IdGenerater::GetAppId(IdGenerater::GetUniqueId()), -1);
}

TEST(Threaded, WorkersRunSideBySideAndShareIdsAndPools) {
  constexpr int kWorkers = 4, kEach = 200;
  // No worker passes the latch until all four have arrived, so the test would hang if the tasks
  // were run one after another.
  std::latch allRunning(kWorkers);
  for (int worker = 0; worker < kWorkers; ++worker) {
    ThreadHelper::Spawn([&] {
      allRunning.arrive_and_wait();
      for (int i = 0; i < kEach; ++i) PushToPool<std::uint32_t>("ids", IdGenerater::GetCirculationId());
    });
  }
  ThreadHelper::JoinAll();
  std::set<std::uint32_t> ids;
  while (const auto id = GetFromPool<std::uint32_t>("ids")) ids.insert(id);
  // A push lost to a race or an id handed out twice would leave fewer than 4 * 200 = 800 distinct
  // values.
  EXPECT_EQ(ids.size(), kWorkers * kEach);
}

TEST(Threaded, AFailureStaysWithItsTaskAndALimitQueuesTheRest) {
  const VirtualClock clock;
  EXPECT_FALSE(ThreadHelper::Spawn({}).valid());
  // With one thread allowed, the tasks run in the order spawned, and the exception of the first
  // reaches whoever calls get() without stopping the other three.
  ThreadHelper::SetMaxThreads(1);
  std::vector<int> order;
  const ThreadHelper::Task failed = ThreadHelper::Spawn([] { throw std::bad_cast(); });
  for (int i = 0; i < 3; ++i) ThreadHelper::Spawn([&order, i] { order.push_back(i); });
  ThreadHelper::Delay(250).wait();
  EXPECT_THROW(failed.get(), std::bad_cast);
  EXPECT_THAT(order, ElementsAre(0, 1, 2));
  EXPECT_EQ(clock.Monotonic(), std::chrono::milliseconds(250));
  // The limit outlives this test, so it is lifted again for those that follow.
  ThreadHelper::SetMaxThreads(std::numeric_limits<int>::max());
  ThreadHelper::JoinAll();
}

}  // namespace
}  // namespace tindlewick
