/*
 * Plays the panel game from loading to the lobby and the first guided hand, and checks what the
 * player sees, what is stored and what is paid. Tests reach the lobby through InLobby, act by
 * taps, and then read labels, coins or files. Where something must survive a restart, one process
 * plays and quits, and another starts on the same data folder. Ads, the clock and slow writes are
 * scripted, so waits and failures happen on cue. Amounts are in cents, and a new player starts
 * with 2000.
 */
#include <gmock/gmock.h>

#include "data/player/PDM.h"
#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "data/stores/AccountFile.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Time.h"
#include "framework/sound/SoundManager.h"
#include "frontend/lobby/FreeBounsCtrl.h"
#include "frontend/table/VPGameMainBase.h"
#include "helpers/SafeFile.h"
#include "net/account/LoginManager.h"
#include "rulebook/cards/HandNotation.h"
#include "services/ads/AdsSuperManager.h"
#include "services/notifications/NotificationManger.h"
#include "support/HeldWriter.h"
#include "support/OwnProcess.h"
#include "support/PanelGame.h"
#include "support/ScriptedAds.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// app is declared before game, which keeps a reference to it. The lobby is reached in the
// constructor's body, when both exist.
struct InLobby {
  explicit InLobby(const DriverOptions& options = PanelGame::Regular()) : app(options) { game.ReachLobby(); }

  Driver app;
  PanelGame game{app};
};

bool IsMusicOn() { return SoundManager::I().MusicIsPlaying("VideoPoker/Sound/background"); }

TEST(Loading, WaitsForAnAdWithinItsLimits) {
  using enum ScriptedAds::Supply;
  const struct {
    ScriptedAds::Supply supply;
    bool adsRemoved;
    double seconds;
    int adsShown;
  } cases[] = {{Loaded, false, 2, 1}, {Missing, false, 8, 0}, {Missing, true, 3, 0}};
  for (const auto& c : cases) {
    // Each case starts in a process of its own, so that singletons and player data of the last
    // case do not carry over.
    InOwnProcess([&] {
      Driver app(PanelGame::Regular([&] {
        ScriptedAds::PlugIn(c.supply);
        PlayerGD::w().IsBuyRemoveAd = c.adsRemoved;
        // Set to 0 so that the 10 expected below can only come from the loading itself.
        PlayerGOD::w().LucklyTimes = 0;
      }));
      app.Wait(1);
      EXPECT_FALSE(app.CanTap("SetButton"));
      app.WaitUntil([&] { return !app.Sees("LoadingUI"); });
      EXPECT_NEAR(Time::Now(), c.seconds, 0.1);
      // The ad comes up after the loading screen has gone, so it is counted a little later.
      app.Wait(0.3);
      EXPECT_EQ(ScriptedAds::I().interstitialsShown, c.adsShown);
      EXPECT_EQ(PlayerGOD::r().LucklyTimes, 10);
      EXPECT_TRUE(IsMusicOn());
    });
  }
}

TEST(Loading, NoMachineOpensBeforeTheMapHasHeardThatLoadingHasEnded) {
  Driver app(PanelGame::Regular());
  PanelGame game(app);
  app.WaitFor("VPLevelMapUI");
  app.WaitUntil([&] { return !app.Sees("LoadingUI"); });
  // This tap falls in the moment between the end of the loading screen and the map's hearing of
  // it, and must do nothing. The same tap opens the machine further down.
  app.Tap("LevelGroup[0]/LevelItem[0]/Tile");
  EXPECT_TRUE(app.Sees("VPLevelMapUI"));

  game.TapAndWait("LevelGroup[0]/LevelItem[0]/Tile");
  game.BackToLobby();
  app.PressBack();
  app.Wait(1);
  EXPECT_TRUE(app.Sees("QuitUI"));
  EXPECT_TRUE(IsMusicOn());
}

TEST(Loading, TheClearSwitchStartsANewPlayer) {
  const TempFolder folder;
  // The first process leaves a player with 7 coins in the folder. The second, started with the
  // clear switch on the same folder, must show no trace of it.
  InOwnProcess([&] {
    DriverOptions options = PanelGame::Regular([] { PlayerGD::w().CoinCount = 7; });
    options.dataFolder = folder.Path();
    InLobby in(options);
  });
  InLobby in(
      {.scene = App::kPanelsScene, .settings = R"({"boot": {"isClearnData": true}})", .dataFolder = folder.Path()});
  EXPECT_EQ(Coins(), 2000);
  EXPECT_TRUE(in.app.Sees("WelcomeUI"));
}

TEST(Loading, ADamagedAccountFileIsKeptAsideAndThePlayerGoesOn) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "tindlewick/GameData/AccountData/gust/gameData.gb";
  InOwnProcess([&] {
    DriverOptions options = PanelGame::Regular([] { PlayerGD::w().CoinCount = 1234; });
    options.dataFolder = folder.Path();
    InLobby in(options);
  });
  // The undamaged file, as the first process left it. Both damaged versions are made from or in
  // place of this one.
  const std::string whole = SafeFile::Read(file).value();

  // Trailing bytes spoil the file behind its last item; bytes from elsewhere spoil it all.
  const struct {
    std::string file;
    std::string cash;
  } cases[] = {{whole + "junk", "$12.34"}, {std::string(40, '\xA5'), "$20"}};
  for (const auto& c : cases) {
    SafeFile::Write(file, c.file);
    InOwnProcess([&] {
      Driver app(PanelGame::AsStored(folder.Path()));
      app.ExpectError("is damaged");
      PanelGame(app).ReachLobby();
      EXPECT_EQ(app.TextOf("CashCount"), c.cash);
    });
    // The damaged bytes are kept unchanged beside a new file that parses cleanly. Appending to a
    // temporary copy of the path leaves file itself as it was.
    EXPECT_EQ(SafeFile::Read(std::filesystem::path(file) += ".damaged-1"), c.file);
    EXPECT_EQ(AccountFile::Parse(AsBytes(SafeFile::Read(file).value())).damage, "");
    // Removed so that the next case gets the same number for its copy.
    std::filesystem::remove(std::filesystem::path(file) += ".damaged-1");
  }
}

TEST(LevelMap, EachListKeepsItsPageAndTheMapComesBackAsItWasLeft) {
  InLobby in;
  Driver& app = in.app;
  EXPECT_FALSE(app.CanTap("LastPage"));
  EXPECT_FALSE(app.Sees("HandCountSelect"));
  // The fifth point is the last page, so there is no next one. The multi-hand list opened below
  // still starts on its own first page.
  in.game.TapAndWait("PointBack[4]");
  EXPECT_FALSE(app.CanTap("NextPage"));
  EXPECT_EQ(app.FindAll("Tile").size(), 39u);

  in.game.TapAndWait("MultiHand");
  EXPECT_TRUE(app.Sees("Five/On"));
  EXPECT_FALSE(app.CanTap("LastPage"));
  // A drag of 600 to the left turns to the second page, and the button then to the third, whose
  // group has index 2.
  app.Drag({1000, 300}, {400, 300});
  app.Wait(1);
  in.game.TapAndWait("NextPage");
  in.game.TapAndWait("Ten");
  in.game.TapAndWait("LevelGroup[2]/LevelItem[0]/Tile");
  EXPECT_EQ(app.TextOf("OprationPanel/Title"), "SUPER BONUS DEUCES WILD");
  EXPECT_EQ(app.TextOf("SelectHandCount"), "10");

  in.game.BackToLobby();
  // Leaving the table must clear this, or it would still refer to a table that is gone.
  EXPECT_FALSE(VPGameMainBase::I);
  // The map comes back with the multi-hand list on its third page, and the marker stands on that
  // page's point.
  EXPECT_TRUE(app.CanTap("MultiHandLevelList/LevelGroup[2]/LevelItem[8]/Tile"));
  EXPECT_NEAR(MiddleOf(app.Find("Point")).x, MiddleOf(app.Find("PointBack[2]")).x, 0.1);
}

TEST(LevelMap, AQuickDoublePressOfTheBackKeyDuringTheVideoOnlyEndsTheVideo) {
  InLobby in;
  Driver& app = in.app;
  // The button may not be ready as soon as the lobby is reached, so the tap waits for it.
  app.WaitUntil([&] { return app.CanTap("AdEarnBtn"); });
  app.Tap("AdEarnBtn");
  app.WaitFor("RewardedPlacard");
  // The stand-in's placard takes the first release; the second is the rest of the same double press.
  app.PressBack();
  app.PressBack();
  app.Wait(1);
  EXPECT_FALSE(app.Sees("RewardedPlacard"));
  EXPECT_FALSE(app.Sees("QuitUI"));
  // After a pause this is a press of its own, and it reaches the lobby.
  app.PressBack();
  app.Wait(1);
  EXPECT_TRUE(app.Sees("QuitUI"));
}

TEST(LevelMap, TheCashLabelIsExactAndAVideoPaysEvenAfterTheMapHasGone) {
  InLobby in(PanelGame::Regular([] {
    ScriptedAds::PlugIn();
    PlayerGD::w().CoinCount = 1;
  }));
  EXPECT_EQ(in.app.TextOf("CashCount"), "$0.01");
  // The reward comes before the video closes, and the button stays off while the video is on.
  const auto watch = [&] {
    in.game.TapAndWait("AdEarnBtn");
    EXPECT_FALSE(in.app.CanTap("AdEarnBtn"));
    ScriptedAds::I().Reward();
    ScriptedAds::I().Close();
  };
  // With the 50 added this is 900,719,925,474,099,301 cents. The dollars alone, 2^53 + 1, are more
  // than a double can hold exactly, so the label must be made from whole numbers.
  PlayerGD::w().CoinCount = 900'719'925'474'099'251;
  watch();
  in.app.Wait(1);
  EXPECT_EQ(in.app.TextOf("CashCount"), "$9,007,199,254,740,993.01");

  PlayerGD::w().CoinCount = 0;
  watch();
  // The machine is opened straight after the video has closed, so the map is gone when the payment
  // falls due. The coins must arrive all the same.
  in.app.Tap("LevelGroup[0]/LevelItem[0]/Tile");
  in.app.Wait(1);
  EXPECT_EQ(Coins(), 50);
}

TEST(LevelMap, AnEarnedVideoPaysOnceHoweverSoonThePlayerQuits) {
  // Before the ad manager's answer, between that and the payment, and after it.
  for (const int frames : {0, 10, 13}) {
    const TempFolder folder;
    InOwnProcess([&] {
      DriverOptions options = PanelGame::Regular([] { ScriptedAds::PlugIn(); });
      options.dataFolder = folder.Path();
      InLobby in(options);
      in.game.TapAndWait("AdEarnBtn");
      ScriptedAds::I().Reward();
      in.app.Step(frames);
      // The payment has been made by frame 13 but not by frame 10. In the two earlier cases the
      // quit comes while it is still owed.
      EXPECT_EQ(Coins(), frames == 13 ? 2050 : 2000);
    });
    InOwnProcess([&] {
      InLobby in(PanelGame::AsStored(folder.Path()));
      // A lost reward would leave 2000 and one paid twice 2100.
      EXPECT_EQ(Coins(), 2050) << "after " << frames << " frames";
    });
  }
}

TEST(LevelMap, TheEarnButtonComesBackAfterEveryVideoAndOneVideoPaysOnce) {
  InLobby in(PanelGame::Regular([] { ScriptedAds::PlugIn(); }));
  ScriptedAds& ads = ScriptedAds::I();
  const auto watch = [&](ScriptedAds::Supply supply, const std::function<void()>& ending) {
    ads.supply = supply;
    in.app.Tap("AdEarnBtn");
    EXPECT_FALSE(in.app.CanTap("AdEarnBtn"));
    ending();
    in.app.Wait(1);
    EXPECT_TRUE(in.app.CanTap("AdEarnBtn"));
  };
  watch(ScriptedAds::Supply::Loaded, [&] { ads.Close(); });
  // The ending is empty because a failing video needs no further signal: the button comes back by
  // itself.
  watch(ScriptedAds::Supply::Failing, [] {});
  EXPECT_EQ(Coins(), 2000);
  watch(ScriptedAds::Supply::Loaded, [&] {
    // The second reward for the same video must not pay again.
    ads.Reward();
    ads.Reward();
    ads.Close();
  });
  EXPECT_EQ(Coins(), 2050);
  // The failed video is not counted, so there are two: the one closed early and the rewarded one.
  EXPECT_EQ(ads.videosShown, 2);

  AdsSuperManager::IsCloseAds = true;
  in.app.Tap("AdEarnBtn");
  // One frame is enough, where a video needed a wait. With ads switched off the answer is an
  // immediate no, and neither coins nor the count of videos change.
  in.app.Step();
  EXPECT_TRUE(in.app.CanTap("AdEarnBtn")) << "no video to show is a no at once";
  in.app.Wait(1);
  EXPECT_EQ(Coins(), 2050);
  EXPECT_EQ(ads.videosShown, 2);
}

TEST(Links, APageThatCannotBeOpenedIsToldWithItsAddressAndTheGateStays) {
  // Starts from empty storage, so the terms gate is up and its two links can be tried.
  InLobby in(PanelGame::AsStored());
  Driver& app = in.app;
  app.opensAddresses = false;
  const struct {
    const char* control;
    const char* shown;
  } links[] = {{"Terms", "https://example.com/web/term/terms.html"},
               {"privacy", "https://example.com/web/term/privacy.html"}};
  for (const auto& link : links) {
    app.Tap(link.control);
    app.Step();
    EXPECT_TRUE(app.Sees("ErrorTip")) << link.control;
    EXPECT_EQ(app.TextOf("ErrorTip/Content/Title"), "NOT OPENED");
    EXPECT_THAT(app.TextOf("ErrorTip/Content/TipInfo"), HasSubstr(std::string("visit it at ") + link.shown));
    // The message must cover the gate, so that the terms cannot be accepted through it. Once it is
    // dismissed, the gate is still there.
    EXPECT_FALSE(app.CanTap("Accept")) << "the window lies above the gate";
    in.game.TapAndWait("ErrorTip/Content/Buttons/Yes");
    EXPECT_FALSE(app.Sees("ErrorTip"));
  }

  // A mail that no program takes names the address to write to.
  app.Tap("Accept");
  // Declines the guide that is offered after the terms, so that no spotlight gets in the way of
  // the settings.
  in.game.TapAndWait("TexBox/No");
  in.game.TapAndWait("SetButton");
  in.game.TapAndWait("Support");
  app.Step();
  EXPECT_THAT(app.TextOf("ErrorTip/Content/TipInfo"), HasSubstr("Write to us at support@example.com"));
  // With addresses opening again, the same control must do its work without a message.
  app.opensAddresses = true;
  in.game.TapAndWait("ErrorTip/Content/Buttons/Yes");
  in.game.TapAndWait("Support");
  app.Step(2);
  EXPECT_FALSE(app.Sees("ErrorTip")) << "nothing is said of a page that opens";
}

TEST(FirstStart, LeadsByTapsFromTheTermsToFreePlayAndNeverAgain) {
  const TempFolder folder;
  InOwnProcess([&] {
    InLobby in(PanelGame::AsStored(folder.Path()));
    Driver& app = in.app;
    EXPECT_FALSE(app.CanTap("SetButton"));
    app.Tap("Terms");
    EXPECT_THAT(app.openedAddresses, ElementsAre("https://example.com/web/term/terms.html"));
    app.Tap("Accept");
    in.game.TapAndWait("TexBox/Yes");
    // The guide's highlight covers the first machine's tile exactly, edge for edge.
    EXPECT_EQ(app.Find("2/Hight")->WorldBounds(), app.Find("LevelGroup[0]/LevelItem[0]")->WorldBounds());
    in.game.TapAndWait("2/Button");

    // The spotlight follows its control through a change of the window's shape.
    app.Resize({1024, 768});
    // The guided hand in order: deal, hold the first card, hold the third, draw. The same button
    // serves for the first and the last step.
    for (const char* control : {"DealGroups", "MainPoker[0]", "MainPoker[2]", "DealGroups"}) {
      app.WaitUntil([&] { return app.CanTap("Step/Button"); });
      const Node* const target = app.FindAll(control).front();
      EXPECT_LT(Length(MiddleOf(app.Find("Step/Hight")) - MiddleOf(target)), 0.1f) << control;
      // On DEAL, which stands right of the middle, the pointer keeps to the button's inner side, clear of the credit
      // readout over its outer side.
      if (app.Sees("Press/Pointer")) {
        EXPECT_LT(MiddleOf(app.Find("Press/Pointer")).x, MiddleOf(target).x);
      }
      // Taps where the real control lies, which is also where the spotlight was just found to be.
      app.TapAt(MiddleOf(target));
    }
    app.WaitFor("People2");
    const Hand hand = in.game.HandsOnShow().at(0);
    // The guided hand is dealt from fixed cards. The two held aces must still be in place after
    // the draw; the other three cards may be anything.
    EXPECT_EQ(hand[0], ParseHand("AS 8H AD KD 9S")[0]);
    EXPECT_EQ(hand[2], ParseHand("AS 8H AD KD 9S")[2]);
    // One coin was bet, and whatever the table shows as won has been added.
    EXPECT_EQ(Coins(), 2000 - 1 + in.game.PayOnShow());
    EXPECT_GT(in.game.PayOnShow(), 0);
    // After the guide has ended, a second hand can be dealt and drawn in the usual way.
    app.Wait(6);
    in.game.Deal();
    in.game.Draw();
  });
  // In the next process neither the gate nor a guide stands in the way of a deal at another
  // machine. The stored record is compared as text, so the order of its keys counts too.
  InLobby in(PanelGame::AsStored(folder.Path()));
  in.app.Wait(1);
  in.game.OpenMachine(1);
  in.game.Deal();
  EXPECT_EQ(Engine::I().Stored().GetString("touritstGuideData"), R"({"4":1,"2":1,"3":1})");
}

TEST(FirstStart, TheGuidedHandComesBackOnlyOnceTheDealHasEnded) {
  // At the slowest card speed the deal turns its last card 0.8 s after it began; while its write has not landed, it
  // shows no card at all. Either way the first hold must wait for the table to take it.
  const struct {
    const char* name;
    int speed;
    bool holdsWrite;
  } cases[] = {{"slowest cards", 0, false}, {"a held write", 1, true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    InOwnProcess([&] {
      InLobby in(PanelGame::Regular([&] {
        // With this entry alone the guided hand is still to come, and opening the machine starts
        // it.
        Engine::I().Stored().SetString("touritstGuideData", R"({"4":1})");
        PlayerGOD::w().FlipSpeedIndex = test.speed;
      }));
      Driver& app = in.app;
      in.game.OpenMachine(1);
      const auto tapStep = [&] {
        app.WaitUntil([&] { return app.CanTap("Step/Button"); });
        app.Tap("Step/Button");
      };
      // Optional because writes are held in one case only. Holding starts with construction and
      // ends with Release.
      std::optional<HeldWriter> held;
      if (test.holdsWrite) held.emplace();
      // The Driver must not wait for writes while they are held back; it does so again once they
      // are released.
      app.waitsForWrites = !test.holdsWrite;
      tapStep();
      if (held) {
        // Longer than the 0.8 s of the slowest deal, so a guide that went by time alone would move
        // on before any card is shown.
        app.Wait(1.5);
        held->Release();
        app.waitsForWrites = true;
      }
      // Two holds and the draw. Had a hold been tapped before the table could take it, its ace
      // would be missing from the final hand.
      for (int step = 0; step < 3; ++step) tapStep();
      app.WaitFor("People2");
      const Hand hand = in.game.HandsOnShow().at(0);
      EXPECT_EQ(hand[0], ParseHand("AS 8H AD KD 9S")[0]);
      EXPECT_EQ(hand[2], ParseHand("AS 8H AD KD 9S")[2]);
    });
  }
}

TEST(FirstStart, NoSwitchesEveryGuideOffAndDamagedGuideDataCountsAsEmpty) {
  // Readable JSON, but a list instead of an object. It must count as empty, so the question
  // whether to be guided still comes up.
  InLobby in(PanelGame::Regular([] { Engine::I().Stored().SetString("touritstGuideData", "[4, 1]"); }));
  in.game.TapAndWait("TexBox/No");
  in.game.OpenMachine(1);
  in.game.Deal();
  // The answer replaces the damaged record with one entry, and the deal above went through without
  // a spotlight.
  EXPECT_EQ(Engine::I().Stored().GetString("touritstGuideData"), R"({"10000":1})");
}

TEST(FirstStart, TheSpotlightFindsDealInTheLeftHandLayout) {
  InLobby in(PanelGame::Regular([] {
    Engine::I().Stored().SetString("touritstGuideData", R"({"4":1})");
    PlayerGOD::w().IsLeftHand = true;
  }));
  in.game.OpenMachine(1);
  const Vec2 deal = MiddleOf(in.app.Find("DealGroups/Deal"));
  EXPECT_LT(deal.x, 300);
  EXPECT_LT(Length(MiddleOf(in.app.Find("Step/Button")) - deal), 0.1f);
  // In this layout DEAL stands at the left edge, so the pointer moves to its right, again the side
  // towards the middle.
  EXPECT_GT(MiddleOf(in.app.Find("Press/Pointer")).x, deal.x);
}

TEST(FirstStart, TheGatesCloseButtonQuits) {
  InLobby in(PanelGame::AsStored());
  in.app.Tap("WelcomeUI/Close");
  EXPECT_TRUE(Engine::I().IsQuitting());
}

/// The game record as the file holds it.
std::string RecordOnDisk(const Driver& app) {
  const auto file = SafeFile::Read(app.DataFolder() / "tindlewick/GameData/AccountData/gust/gameData.gb");
  // Each access throws if the file, the item or its text form is missing, so a test cannot go on
  // with an empty record by mistake.
  return std::get<std::string>(AccountFile::Parse(AsBytes(file.value())).items.at("datakey_3").data);
}

TEST(FreeBonus, ComesAMomentAfterFourHoursWithItsReminder) {
  InLobby in;
  Driver& app = in.app;
  // Four hours are 14400 s, and one second has already gone by on the way to the lobby.
  EXPECT_THAT(NotificationManger::notificationData(), HasSubstr(R"("time":14399)"));
  const auto untilFourHours = (PlayerGD::r().LGSBT + 4h) - DateTime::Now();
  // A tick is 100 ns, hence the factor. The clock lands on the four-hour mark itself, where the
  // bonus is not yet due; a second later it is.
  app.clock.ShiftWallTime(std::chrono::nanoseconds(untilFourHours.Ticks() * 100));
  EXPECT_FALSE(FreeBounsCtrl::GetTimeIsArrive());
  app.Wait(1.1);

  in.game.TapAndWait("FreeBouns/Collect");
  // A second collection right after the first must pay nothing: 2000 + 500 stays 2500.
  FreeBounsCtrl::Collect();
  EXPECT_EQ(Coins(), 2500);
  // The coins are already stored, but the label keeps the old amount until the player has taken
  // them in the window.
  EXPECT_EQ(app.TextOf("CashCount"), "$20");
  EXPECT_EQ(app.TextOf("TipCollect/TipText"), "GET YOUR <color=#FDE72A>500 FREE</color> COINS");
  EXPECT_THAT(NotificationManger::notificationData(), HasSubstr(R"("time":14400)"));
  in.game.TapAndWait("TipCollect/Collect");
  EXPECT_EQ(app.TextOf("CashCount"), "$25");
  EXPECT_EQ(app.TextOf("FreeBouns/Time"), "03:59:59");
}

TEST(FreeBonus, AClockSetBackAndSetRightGivesItNoSooner) {
  InLobby in;
  Driver& app = in.app;
  PlayerGD::w().LGSBT = DateTime::Now();
  const std::string collected = PlayerGD::r().LGSBT.ToIso8601();
  const struct {
    std::chrono::seconds shift;
    /// The countdown, from the least to the most it may show; none when the bonus is ready.
    std::optional<std::pair<std::string, std::string>> countdown;
  } steps[] = {
      {60s, {{"03:58:50", "03:59:00"}}},  // a minute later
      {-5h, {{"04:00:00", "04:00:00"}}},  // the clock set back: all of the wait, and no more
      {5h, {{"03:58:50", "03:59:00"}}},   // set right again: what was left
      {-72h, {{"04:00:00", "04:00:00"}}}, {72h, {{"03:58:50", "03:59:00"}}}, {4h, std::nullopt},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.shift.count());
    app.clock.ShiftWallTime(step.shift);
    app.Wait(1.1);
    EXPECT_EQ(FreeBounsCtrl::GetTimeIsArrive(), !step.countdown);
    EXPECT_EQ(app.CanTap("FreeBouns/Collect"), !step.countdown);
    if (step.countdown) {
      // The times have a fixed width with leading zeros, so comparing them as text gives the same
      // order as comparing them as times.
      EXPECT_GE(app.TextOf("FreeBouns/Time"), step.countdown->first);
      EXPECT_LE(app.TextOf("FreeBouns/Time"), step.countdown->second);
    }
  }
  // The stored time of the last collection must come through all the shifts unchanged. Had it been
  // moved to fit a wrong clock, the remaining wait would be lost when the clock is set right.
  EXPECT_THAT(RecordOnDisk(app), HasSubstr(R"("LGSBT":")" + collected + '"'));
}

TEST(FreeBonus, ACollectionStoredByAClockThatRanAheadWaitsForIt) {
  InLobby in;
  Driver& app = in.app;
  // A collection dated 30 days ahead, as left by a clock that ran fast. The countdown stops at
  // four hours instead of showing a month, but the bonus is due only once the clock has passed
  // that date and four hours more.
  PlayerGD::w().LGSBT = DateTime::Now() + 30 * 24h;
  app.Wait(1.1);
  EXPECT_EQ(app.TextOf("FreeBouns/Time"), "04:00:00");
  app.clock.ShiftWallTime(30 * 24h + 4h);
  app.Wait(1.1);
  EXPECT_TRUE(app.CanTap("FreeBouns/Collect"));
}

TEST(LogFile, AFailedSaveReachesTheLogAsShipped) {
  InLobby in;
  Driver& app = in.app;
  app.ExpectError("a save failed");
  const auto account = app.DataFolder() / "tindlewick/GameData/AccountData/gust/gameData.gb";
  // A directory under the temporary file's name makes the next save fail.
  std::filesystem::create_directory(account.string() + ".tmp");
  PDM::ChangeCoin(5);
  // Long enough for the save to fail and for the log, written every two seconds, to reach the
  // disk.
  app.Wait(3);
  const std::optional<std::string> log = SafeFile::Read(app.DataFolder() / "tindlewick/GameTemp/Log/app.log");
  ASSERT_TRUE(log.has_value());
  // No log level is set here, so the error has to get through with the default ones.
  EXPECT_THAT(*log, HasSubstr(":Error-->>>a save failed: "));
  EXPECT_THAT(*log, HasSubstr("gameData.gb.tmp"));
}

DriverOptions Veteran(std::chrono::hours age, int draws) {
  // Captures by value, because the setup runs after this function has returned.
  return PanelGame::Regular([=] {
    PlayerGD::w().InstallTime = DateTime::Now() - TimeSpan(age);
    PlayerGOD::w().DealTimes = draws;
  });
}

TEST(RatePopup, IsDueAtSeventyTwoHoursAndTwoHundredDraws) {
  // Both conditions must hold, and both limits are inclusive: 500 draws do not make up for a
  // missing hour, nor 72 hours for a missing draw.
  for (const auto& c : {std::tuple{71h, 500, false}, {72h, 199, false}, {72h, 200, true}}) {
    InOwnProcess([&] {
      const InLobby in(Veteran(get<0>(c), get<1>(c)));
      EXPECT_EQ(in.app.Sees("RateGameUI"), get<2>(c));
    });
  }
}

TEST(RatePopup, PaysOnceWhenThePlayerComesBack) {
  InLobby in(Veteran(72h, 200));
  in.game.TapAndWait("RateGameUI/Yes");
  EXPECT_THAT(in.app.openedAddresses, ElementsAre("market://details?id=com.example.tindlewick"));
  // The player leaves for the store and returns, twice. The first return pays 3000 on top of 2000,
  // and the second pays nothing.
  for (const bool hasFocus : {false, true, false, true}) in.app.SetFocus(hasFocus);
  EXPECT_EQ(Coins(), 5000);
  in.game.TapAndWait("TipCollect/Close");
  // Coming back from a table is another chance for the popup to appear, and it must not.
  in.game.OpenMachine(1);
  in.game.BackToLobby();
  EXPECT_FALSE(in.app.Sees("RateGameUI"));
}

TEST(Settings, TakeEffectAtOnceAndSurviveAQuitByTheBackKey) {
  const TempFolder folder;
  // Gives the name of the control that each lit mark belongs to.
  const auto switchesOn = [](const Driver& app) {
    std::vector<std::string> names;
    for (const Node* on : app.FindAll("GameSetUI/On")) names.push_back(on->Parent()->name);
    return names;
  };
  InOwnProcess([&] {
    DriverOptions options = PanelGame::Regular();
    options.dataFolder = folder.Path();
    InLobby in(options);
    Driver& app = in.app;
    in.game.OpenMachine(1);
    app.PressBack();
    in.game.TapAndWait("OprationPanel/Menu");
    // The back key at a table does not offer to quit, and the settings opened there have no
    // support entry, just as those in the lobby have no way to the lobby.
    EXPECT_FALSE(app.Sees("QuitUI") || app.Sees("Support"));
    // One tap flips each setting. The effects are checked at once, without closing the window
    // first.
    for (const char* name : {"Sound", "Music", "Notificatons", "LeftHand", "Speed", "Trainer"}) {
      in.game.TapAndWait(std::string(name) + "Button");
    }
    EXPECT_FALSE(IsMusicOn());
    EXPECT_THAT(NotificationManger::notificationData(), testing::Not(HasSubstr("time")));
    EXPECT_LT(MiddleOf(app.Find("DealGroups/Deal")).x, 300);
    in.game.TapAndWait("GameSetUI/Close");

    // Cleared so that the list holds only what the deal and the draw below would play, which must
    // be nothing.
    app.sounds.clear();
    const double start = Time::Now();
    in.game.Deal();
    // Cards at the new speed are out in under 0.35 s.
    EXPECT_LT(Time::Now() - start, 0.35);
    in.game.Draw();
    EXPECT_TRUE(app.Sees("TrainerPart"));
    EXPECT_THAT(app.sounds, ElementsAre());

    in.game.BackToLobby();
    app.PressBack();
    in.game.TapAndWait("QuitUI/No");
    EXPECT_FALSE(Engine::I().IsQuitting());
    // Opening it ran the account's sync check, which a guest finishes at once.
    EXPECT_TRUE(LoginManager::I().StartCheckSyncFinish);
    app.PressBack();
    in.game.TapAndWait("QuitUI/Yes");
    EXPECT_TRUE(Engine::I().IsQuitting());
  });

  InLobby in(PanelGame::AsStored(folder.Path()));
  EXPECT_FALSE(IsMusicOn());
  EXPECT_EQ(PlayerGOD::r().DealTimes, 1);
  in.game.TapAndWait("SetButton");
  // Sound, music and notifications are missing here because they were switched off before the
  // quit, while the trainer was switched on.
  EXPECT_THAT(switchesOn(in.app), ElementsAre("Slow", "Medium", "Fast", "TrainerButton"));
  EXPECT_FALSE(in.app.Sees("LoBBy"));
  in.game.TapAndWait("Support");
  EXPECT_THAT(in.app.openedAddresses, Contains(testing::StartsWith("mailto:")));
  in.game.TapAndWait("MusicButton");
  // Switching it on starts the music at once, though this process began in silence.
  EXPECT_TRUE(IsMusicOn());
}

}  // namespace
}  // namespace tindlewick
