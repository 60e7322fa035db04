/*
 * Checks how player data is held in memory, stored under account keys and announced. The tests run
 * a Driver, change values through PDM or the write access of PlayerGD, and let the game step or
 * wait before they look at the stored result. Reading lays the stored JSON over the defaults.
 * Listener records the old values that messages carry, so its lists show which changes were
 * announced and in what order.
 */
#include <gmock/gmock.h>

#include "Account.h"
#include "data/player/LevelData.h"
#include "data/player/PDM.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "framework/MessageManger.h"
#include "framework/definitions/ProjectMessage.h"

namespace tindlewick {
namespace {

namespace Account = AccountDataManager;
using testing::ElementsAre;

TEST(Records, ANewPlayerIsStoredInTheExactForm) {
  // POSIX writes the offset with its sign turned round, so CST-8 is eight hours ahead of UTC and
  // gives the +08:00 in the expected texts.
  setenv("TZ", "CST-8", 1);
  Driver game(WithAccount());
  EXPECT_EQ(PlayerGD::r().CoinCount, 2000);
  // The read above has already made the datakey_3 record, so its times stay on the full second,
  // while the records first made by Save carry the extra .5.
  game.clock.ShiftWallTime(std::chrono::milliseconds(500));
  PDM::Save();
  game.Step();
  // Save spreads its work over steps: this key is still missing after the first and present after
  // the second.
  EXPECT_FALSE(Account::HasKey("datakey_3"));
  game.Step();
  EXPECT_EQ(Account::GetString("datakey_1"),
            R"({"UniqueId":"","GameId":"","FromUniqueId":null,"InviteCode":null,"FromPeople":null,"Name":"",)"
            R"("HeadPic":"01","Age":0,"Gender":1,"Email":null,"Regplat":null,"RegTime":"2025-03-03T20:00:00.5+08:00",)"
            R"("RegGame":null,"RegChannel":null,"UserType":1})");
  EXPECT_EQ(Account::GetString("datakey_3"),
            R"({"CoinCount":2000,"UnsettledCoins":0,"DiamonCount":5000,"PlayerLevel":1,"NowXpCount":0,)"
            R"("LevelUpPalyTimes":0,"VipLevel":1,)"
            R"("NowVipPoint":0,"UnlockLevel":1,"LotteryNnlockLevel":1,"GameRateSate":0,)"
            R"("LGSBT":"2025-03-03T20:00:00+08:00","IsBuyRemoveAd":false,"Version":1,"HaveThemes":[1,2,3],)"
            R"("ThemeUse":1,"CanNotifications":true,"InstallTime":"2025-03-03T20:00:00+08:00",)"
            R"("VipBounsLastTime":"0001-01-01T00:00:00","IntoGameTimes":0})");
  EXPECT_EQ(Account::GetString("datakey_4"),
            R"({"LastIntoLevel":1,"LevelMapLastPage":1,"LastSelectHandCount":5,"LastBetCount":1,"LastBetPerHand":1,)"
            R"("FlipSpeedIndex":1,"IsLeftHand":false,"PokerBackIndex":1,"DealTimes":0,"LucklyTimes":30,)"
            R"("LastVPGameModel":0,"IsActiveTrainer":false,"LastWatchVdioTime":"2025-03-03T20:00:00.5+08:00",)"
            R"("WatchVideoTimes":0})");
}

TEST(Records, StoredMembersGoOverTheDefaults) {
  Driver game(WithAccount());
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the coins survive only when
  // parsed as an integer. The stored list is added to the default one: 1, 2, 3, then 7.
  const std::string stored = R"({"HaveThemes":[7],"Unknown":{},"CoinCount":9007199254740993})";
  Account::SetString("datakey_3", stored);
  EXPECT_EQ(PlayerGD::r().CoinCount, 9'007'199'254'740'993);
  EXPECT_EQ(PlayerGD::r().VipLevel, 1);
  EXPECT_THAT(PlayerGD::r().HaveThemes, ElementsAre(1, 2, 3, 7));
  game.Wait(1);
  EXPECT_EQ(TextOnDisk(game.DataFolder(), "datakey_3"), stored) << "reading must not save";

  PlayerGD::w().VipLevel = 4;
  PlayerGD::Clearn();
  EXPECT_EQ(PlayerGD::r().VipLevel, 4);
  EXPECT_EQ(PlayerGD::r().Version, 2);
}

TEST(Records, WhatCannotBeReadIsKept) {
  Driver game(WithAccount());
  game.ExpectError("cannot be read");
  // One member of the wrong type rejects the whole record, so the coins below read 2000 and not
  // 123456.
  const std::string broken = R"({"CoinCount":123456,"VipLevel":"one"})";
  // With damaged-1 taken, the copy of the broken text has to go to damaged-2.
  Account::SetString("datakey_3.damaged-1", "earlier");
  Account::SetString("datakey_3", broken);
  Account::SetLong("datakey_4", 5);
  EXPECT_EQ(PlayerGD::r().CoinCount, 2000);
  PDM::Save();
  game.Quit();
  EXPECT_EQ(game.errors.size(), 2u);
  EXPECT_EQ(TextOnDisk(game.DataFolder(), "datakey_3.damaged-1"), "earlier");
  EXPECT_EQ(TextOnDisk(game.DataFolder(), "datakey_3.damaged-2"), broken);
  EXPECT_TRUE(OnDisk(game.DataFolder()).items.contains("datakey_4.damaged-1"));
}

struct Listener : Trackable {
  static HandlerTable<Listener> Handlers() {
    // Coins and diamonds share one handler, so counts mixes the old values of both in order of
    // arrival.
    return {{&Listener::OnCount, ProjectMessage::CoinCountChange, ProjectMessage::DiamonCountChange},
            {&Listener::OnState, ProjectMessage::OnGameMainStateChange}};
  }
  Listener() { MessageManger::I().AddEvent(this); }
  void OnCount(std::int64_t old) { counts.push_back(old); }
  void OnState(GameState old) { states.push_back(old); }

  std::vector<std::int64_t> counts;
  std::vector<GameState> states;
};

TEST(Ledger, StaysBetweenZeroAndTheLargestBalance) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  Driver game(WithAccount());
  Listener listener;
  // From 2000 coins, -2001 would leave -1 and is refused. -kMost - 1 is the lowest 64-bit value,
  // which cannot be negated without overflow. Adding kMost to 500 would overflow, so the balance
  // stops at kMost and the change still counts as accepted. Version rises only in the steps that
  // alter the balance.
  const struct {
    std::int64_t change;
    bool broadcast, accepted;
    std::int64_t balance, version;
  } steps[] = {
      {0, true, true, 2000, 0},  {-2001, true, false, 2000, 0}, {-kMost - 1, true, false, 2000, 0},
      {-2000, true, true, 0, 1}, {500, false, true, 500, 2},    {kMost, true, true, kMost, 3},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(PDM::ChangeCoin(step.change, step.broadcast), step.accepted) << step.change;
    EXPECT_EQ(PlayerGD::r().CoinCount, step.balance) << step.change;
    EXPECT_EQ(PlayerGD::r().Version, step.version) << step.change;
  }
  PDM::ChangeDiamon(-5001);
  EXPECT_EQ(PlayerGD::r().DiamonCount, -1);
  game.Wait(1);
  // 2000 and 500 are the coins before the -2000 and kMost steps, 5000 the diamonds before theirs.
  // The zero change, the refused ones and the silent 500 send nothing.
  EXPECT_THAT(listener.counts, ElementsAre(2000, 500, 5000));
}

TEST(Ledger, MakesUpANameOnce) {
  const Driver game(WithAccount());
  const std::string name = PDM::GetPlayerName();
  EXPECT_THAT(name, testing::MatchesRegex("G_[1-9]{6}"));
  EXPECT_EQ(PDM::GetPlayerName(), name);
}

TEST(LevelData, KeepsAValueForEachLevel) {
  Driver game(WithAccount());
  Account::SetString("stars", R"({"2":20})");
  // PlayLevel is used when a call names no level, so the 70 below goes to level 7.
  PJSwapValue::PlayLevel = 7;
  const auto doubled = [](int old) { return old * 2; };
  PDM::SetLevelData("stars", 70);
  PDM::UpdateLevelData<int>("stars", doubled, 2);
  // Level 3 has no entry yet, so the update starts from the given 15 and stores 30.
  PDM::TryUpdateLevelData("stars", doubled, 15, 3);
  EXPECT_EQ(PDM::GetLevelData<int>("stars"), 70);
  EXPECT_EQ(PDM::TryGetLevelData("stars", 44, 4), 44);
  // Unlike the 44 for level 4, this fallback is also stored, which is why 5 appears on disk and 4
  // does not.
  EXPECT_EQ(PDM::TryGetLevelDataIfNoSet("stars", 55, 5), 55);
  PDM::SetLevelData("", 1);
  EXPECT_EQ(PDM::GetLevelData<int>(""), 0);

  PDM::LevelMap<int> own;
  PDM::TryUpdateLevelData(&own, doubled, 4);
  PDM::UpdateLevelData(&own, doubled);
  EXPECT_EQ(PDM::TryGetLevelData(&own, 0, 7), 16);
  game.Quit();
  EXPECT_EQ(TextOnDisk(game.DataFolder(), "stars"), R"({"2":40,"3":30,"5":55,"7":70})");
}

TEST(SwapValues, AnnounceAChangeOfStateAndCountByValue) {
  Driver game;
  Listener listener;
  // The first Init announces the old None, the second changes nothing and stays silent, and Stop
  // announces Init. The counts go up regardless, so Init reaches 2.
  for (const GameState state : {GameState::Init, GameState::Init, GameState::Stop}) {
    PJSwapValue::SetGameState(state);
    PJSwapValue::UpdateNRR(state, [](int old) { return old + 1; });
  }
  game.Step(4);
  EXPECT_THAT(listener.states, ElementsAre(GameState::None, GameState::Init));
  EXPECT_EQ(PJSwapValue::GetNRR(GameState::Init), 2);
  // Reading a missing count gives 0 without creating it, as the next line confirms.
  EXPECT_EQ(PJSwapValue::GetNRR(1), 0);
  EXPECT_FALSE(PJSwapValue::NRRHas(1));
}

}  // namespace
}  // namespace tindlewick
