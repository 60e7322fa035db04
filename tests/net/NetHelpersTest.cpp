/*
 * Checks three small network helpers: judging a reply, toggling a list entry and setting the
 * server clock from local or UTC time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "net/socket/NetWorkExtent.h"
#include "net/socket/ServerTime.h"

namespace tindlewick {
namespace {

TEST(NetHelpers, OnlyAReplyOfStateOneSucceeds) {
  EXPECT_TRUE(NetWorkExtent::IsNetSucceed(R"({"SC":1,"A":2})"));
  for (const char* failed : {"", R"({"SC":0})", R"({"SC":2})", "not json", "[1]"}) {
    EXPECT_FALSE(NetWorkExtent::IsNetSucceed(failed)) << failed;
  }
}

TEST(NetHelpers, HR_NATogglesTheFirstMatch) {
  std::vector<int> list = {4, 5, 4};
  NetWorkExtent::HR_NA(&list, 4);
  EXPECT_THAT(list, testing::ElementsAre(5, 4));
  NetWorkExtent::HR_NA(&list, 9);
  EXPECT_THAT(list, testing::ElementsAre(5, 4, 9));
  // With a predicate the value 0 is not looked for: index 1 matches, so the 4 there goes.
  NetWorkExtent::HR_NA<int>(&list, 0, [](int index, const int&) { return index == 1; });
  EXPECT_THAT(list, testing::ElementsAre(5, 9));
  NetWorkExtent::HR_NA<int>(nullptr, 1);
}

TEST(NetHelpers, TheServerClockTakesLocalTimeAsLocal) {
  // POSIX gives the offset west of UTC, so EET-2 is two hours ahead and 12:00 local becomes 10:00
  // UTC.
  setenv("TZ", "EET-2", 1);
  tzset();
  ServerTime::I().UpdateSeverTime(DateTime(2025, 3, 3, 12, 0, 0));
  EXPECT_EQ(ServerTime::UtcNow(), DateTime(2025, 3, 3, 10, 0, 0, DateTimeKind::Utc));
  ServerTime::I().UpdateSeverTime(DateTime(2025, 3, 3, 12, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(ServerTime::LongTime(), 1'741'003'200'000);
  unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace tindlewick
