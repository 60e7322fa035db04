#include "data/player/PlayerGD.h"
#include "data/stores/AccountDataManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"
#include "framework/definitions/AppConfigs.h"
#include "services/ServicesTesting.h"
#include "services/ads/AdsSuperManager.h"
#include "services/ads/AppLovinHelper.h"
#include "services/ads/ChartBoostSdkCtrl.h"
#include "services/ads/RewardedVideoAd.h"
#include "services/sdk/Sdks.h"
#include "support/ScriptedAds.h"

namespace tindlewick {
namespace {

using enum ScriptedAds::Supply;

class Ads : public testing::Test {
 protected:
  Ads() {
    AccountDataManager::Init("gust");
    app.Show(R"(<node name="Deal" style="GreenButton"/>)");
  }

  // The script's counters already include Init()'s requests when this returns, so a count of one
  // means that nothing further was asked for.
  ScriptedAds& Start(ScriptedAds::Supply supply) {
    ScriptedAds::PlugIn(supply);
    ads.Init();
    return ScriptedAds::I();
  }

  void StartStandIn() {
    ads.Init();
    app.WaitUntil([&] { return ads.InterAdIsLoad() && ads.VideoAdIsLoadOk(); });
  }

  // `what` is kept as a pointer, so the text must outlive the callback; literals do.
  Action Note(const char* what) {
    return [this, what] { notes.push_back(what); };
  }
  Delegate<void(bool)> NoteReward() {
    return [this](bool isEarned) { notes.push_back(isEarned ? "reward" : "no reward"); };
  }

  // The callback of a round does not wait for an ad to close: after 50 rounds `roundsOver` is 50
  // although the mask is up.
  void PlayRounds(int rounds) {
    for (int round = 0; round < rounds; ++round) ads.OnClickNextOrReplayFiveTimeShowAds([this] { ++roundsOver; });
  }
  bool IsMasked() { return app.Sees("AdsSuperManager/Mask"); }

  // Members are built in this order, so the driver exists before AdsSuperManager::I() is called.
  Driver app;
  AdsSuperManager& ads = AdsSuperManager::I();
  std::vector<std::string> notes;
  int roundsOver = 0;
};

TEST_F(Ads, TheMaskCoversAnInterstitialFrameByFrame) {
  ScriptedAds& sdk = Start(Loaded);
  ASSERT_TRUE(app.CanTap("Deal"));

  ads.ShowInterAd(Note("will show"), Note("end"));
  EXPECT_THAT(notes, ElementsAre("will show"));
  EXPECT_FALSE(app.CanTap("Deal"));
  EXPECT_EQ(FramesUntil(app, [&] { return sdk.IsShowing(); }), 3);

  // An interstitial left open for 20 s neither ends nor causes a request. Closing it asks for the
  // next one immediately, while the lifted mask and the end callback take three more frames.
  app.Wait(20);
  EXPECT_EQ(sdk.interstitialRequests, 1);
  sdk.Close();
  EXPECT_EQ(sdk.interstitialRequests, 2);
  EXPECT_THAT(notes, ElementsAre("will show"));
  EXPECT_EQ(FramesUntil(app, [&] { return app.CanTap("Deal"); }), 3);
  EXPECT_THAT(notes, ElementsAre("will show", "end"));
}

TEST_F(Ads, AnInterstitialThatFailsOrVanishesLiftsTheMask) {
  ScriptedAds& sdk = Start(Failing);
  ads.ShowInterAd({}, Note("failed"));
  EXPECT_EQ(FramesUntil(app, [&] { return !IsMasked(); }), 6);
  // One request comes from Init() and one from the failed attempt to show.
  EXPECT_EQ(sdk.interstitialRequests, 2);

  // Here the supply disappears after the mask is up. The end callback must still come, and the two
  // calls take the request count from two to four.
  ads.ShowInterAd({}, Note("vanished"));
  sdk.supply = Missing;
  ads.LoadInterAd();
  EXPECT_EQ(FramesUntil(app, [&] { return !IsMasked(); }), 6);
  EXPECT_EQ(sdk.interstitialRequests, 4);
  EXPECT_EQ(sdk.interstitialsShown, 0);
  EXPECT_THAT(notes, ElementsAre("failed", "vanished"));
}

TEST_F(Ads, NobodyWaitsForAMissingAd) {
  ScriptedAds& sdk = Start(Missing);
  // With no ad to be had, both callbacks run inside the call and the mask never appears.
  ads.ShowInterAd(Note("will show"), Note("end"));
  EXPECT_FALSE(IsMasked());
  EXPECT_EQ(sdk.interstitialRequests, 2);

  ads.PlayVideoAD(NoteReward());
  EXPECT_THAT(notes, ElementsAre("will show", "end", "no reward")) << "at once";
  ads.LoadVideoAD(Note("loading"));
  app.Wait(1);
  EXPECT_EQ(sdk.videoRequests, 2);
  EXPECT_EQ(sdk.videosShown, 0);
  EXPECT_THAT(notes, ElementsAre("will show", "end", "no reward", "loading"));
}

// The second pass shows that the count starts over after an ad: rounds 51 to 99 stay clear and
// round 100 masks again.
TEST_F(Ads, EveryFiftiethRoundShowsOne) {
  ScriptedAds& sdk = Start(Loaded);
  for (int ad = 1; ad <= 2; ++ad) {
    PlayRounds(49);
    EXPECT_FALSE(IsMasked());
    PlayRounds(1);
    EXPECT_TRUE(IsMasked());
    EXPECT_EQ(roundsOver, 50 * ad);
    // The ad opens some frames after the mask, so it needs this time before it can be closed; the
    // second wait lets the mask lift.
    app.Wait(1);
    sdk.Close();
    app.Wait(1);
  }
}

TEST_F(Ads, WithoutAnAdTheCadenceAsksAtRound98AndShowsTheFirstThatComes) {
  ScriptedAds& sdk = Start(Pending);
  // The one request up to round 97 is Init()'s. Round 98 makes the second, and rounds 99 to 198
  // add none while that load is pending.
  PlayRounds(97);
  EXPECT_EQ(sdk.interstitialRequests, 1);
  PlayRounds(1);
  EXPECT_EQ(sdk.interstitialRequests, 2);
  PlayRounds(100);
  EXPECT_EQ(sdk.interstitialRequests, 2);
  EXPECT_FALSE(IsMasked());

  sdk.FinishLoads();
  // The overdue count is kept while no ad is ready, so round 199 shows one without waiting for
  // another 50.
  PlayRounds(1);
  EXPECT_TRUE(IsMasked());
  EXPECT_EQ(roundsOver, 199);
}

TEST_F(Ads, RemovedAdsStopInterstitialsAndTheirCountButNotVideos) {
  ScriptedAds& sdk = Start(Loaded);
  PlayerGD::w().IsBuyRemoveAd = true;
  PlayRounds(120);
  ads.ShowInterAd(Note("will show"), Note("end"));
  ads.LoadInterAd();
  EXPECT_FALSE(IsMasked());
  EXPECT_EQ(roundsOver, 120);
  EXPECT_EQ(sdk.interstitialRequests, 1);

  ads.PlayVideoAD(NoteReward());
  sdk.Reward();
  app.Wait(1);
  EXPECT_THAT(notes, ElementsAre("will show", "end", "reward"));

  PlayerGD::w().IsBuyRemoveAd = false;
  // Had the 120 rounds above been counted, an ad would fall due within these 49.
  PlayRounds(49);
  EXPECT_FALSE(IsMasked());
}

TEST_F(Ads, EveryVideoAnswersOnceAndRewardsOnlyWhenEarned) {
  ScriptedAds& sdk = Start(Loaded);
  ads.LoadVideoAD();
  EXPECT_EQ(sdk.videoRequests, 1) << "a loaded video stays";
  ads.PlayVideoAD(NoteReward());
  // Closing without a reward is an answer too, and it must be "no reward".
  sdk.Close();

  sdk.supply = Failing;
  ads.LoadVideoAD();
  ads.PlayVideoAD(NoteReward());
  app.Wait(1);
  EXPECT_THAT(notes, ElementsAre("no reward", "no reward"));

  notes.clear();
  sdk.supply = Loaded;
  ads.LoadVideoAD();
  ads.PlayVideoAD(NoteReward());
  // The doubled reward and the close that follows must merge into a single answer, which arrives
  // nine frames later. The extra second afterwards would reveal a second one.
  sdk.Reward();
  sdk.Reward();
  sdk.Close();
  EXPECT_EQ(FramesUntil(app, [&] { return !notes.empty(); }), 9);
  app.Wait(1);
  EXPECT_THAT(notes, ElementsAre("reward"));
}

TEST_F(Ads, TheTwoSwitchesStopVideosAndOnlyTheManagersStopsRequests) {
  ScriptedAds& sdk = Start(Loaded);
  // Both switches are static, so each pass sets its own back before the next one begins.
  for (bool* isClosed : {&AdsSuperManager::IsCloseAds, &AppConfigs::IsCloseAds}) {
    *isClosed = true;
    ads.LoadVideoAD(Note("loading"));
    ads.PlayVideoAD(NoteReward());
    EXPECT_THAT(notes, ElementsAre("no reward")) << "at once";
    ads.LoadInterAd();
    // Init() made the first request. The manager's switch blocks LoadInterAd(), so the count stays
    // 1; the switch in AppConfigs lets it through, which makes 2.
    EXPECT_EQ(sdk.interstitialRequests, isClosed == &AppConfigs::IsCloseAds ? 2 : 1);
    *isClosed = false;
    app.Wait(1);
    // The exchange also empties `notes` for the second pass.
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("no reward")) << "once";
  }
  EXPECT_EQ(sdk.videosShown, 0);
}

TEST_F(Ads, TheStandInInterstitialClosesAtATapOrTheBackKey) {
  StartStandIn();
  ads.ShowInterAd({}, Note("tapped"));
  app.WaitFor("InterstitialPlacard");
  app.Wait(10);
  app.TapAt({20, 20});
  app.WaitUntil([&] { return app.CanTap("Deal"); }, 0.2);

  ads.ShowInterAd({}, Note("left"));
  app.WaitFor("InterstitialPlacard");
  app.PressBack();
  // The placard uses up this press. The second press below, with the placard gone, reaches the
  // game as usual.
  EXPECT_FALSE(Input::I().BackKey().wentUp) << "the game behind must not see the key";
  app.Wait(0.2);
  EXPECT_THAT(notes, ElementsAre("tapped", "left"));
  app.PressBack();
  EXPECT_TRUE(Input::I().BackKey().wentUp);
}

TEST_F(Ads, TheStandInVideoRewardsAfterItsCountdownOnly) {
  StartStandIn();
  ads.PlayVideoAD(NoteReward());
  app.Wait(4.5);
  EXPECT_EQ(app.TextOf("RewardedPlacard/Seconds"), "1");
  EXPECT_FALSE(app.CanTap("Deal"));
  // At 4.5 s the label still reads 1, so this close comes before the countdown ends. The ten
  // seconds after it show that no late reward follows.
  app.Tap("RewardedPlacard/Close");
  ads.LoadVideoAD();
  app.Wait(10);
  EXPECT_THAT(notes, ElementsAre("no reward"));

  // Screens ask for the next video while this one still plays.
  ads.PlayVideoAD(NoteReward());
  app.Wait(3);
  ads.LoadVideoAD();
  EXPECT_EQ(FramesUntil(app, [&] { return !app.Sees("RewardedPlacard"); }), 60);
  app.Wait(0.5);
  EXPECT_THAT(notes, ElementsAre("no reward", "reward"));
}

TEST(StandInAds, CanBeMissingOrFailing) {
  for (const std::string supply : {"Missing", "Failing"}) {
    InOwnProcess([&] {
      Driver app({.settings = R"({"standIns": {"ads": ")" + supply + "\"}}"});
      AdsSuperManager::I().Init();
      app.Wait(1);
      // A failing interstitial still reports itself as loaded and only fails when shown, whereas a
      // missing one never loads.
      EXPECT_EQ(AdsSuperManager::I().InterAdIsLoad(), supply == "Failing");
      AdsSuperManager::I().ShowInterAd({});
      app.Wait(0.3);
      EXPECT_FALSE(app.Sees("Mask") || app.Sees("InterstitialPlacard"));
    });
  }
  EXPECT_THROW(Driver({.settings = R"({"standIns": {"ads": "Many"}})"}), std::runtime_error);
}

TEST_F(Ads, TheShopsVideoAlwaysEnds) {
  ScriptedAds& sdk = ScriptedAds::PlugIn();
  RewardedVideoAd& video = *app.Show("<node><RewardedVideoAd/></node>")->Get<RewardedVideoAd>();
  video.onOpened.Add(Note("opened"));
  video.onFinished.Add(Note("finished"));
  video.onAborted.Add(Note("aborted"));

  video.Play();
  // A second Play() while the video is open is ignored, hence the single "opened".
  video.Play();
  sdk.Reward();
  sdk.Close();
  video.Play();
  sdk.Close();
  EXPECT_THAT(notes, ElementsAre("opened", "finished", "opened", "aborted"));

  for (const ScriptedAds::Supply supply : {Missing, Failing, Pending}) {
    notes.clear();
    sdk.supply = supply;
    video.Play();
    // A load that finishes after these 11 s adds neither "opened" nor a second "aborted".
    app.Wait(11);
    sdk.FinishLoads();
    EXPECT_THAT(notes, ElementsAre("aborted"));
  }
}

TEST_F(Ads, TheSecondNetworkReportsLoadsAndWhetherAVideoWasCompleted) {
  ChartBoostSdkCtrl& network = ChartBoostSdkCtrl::I();
  ISecondAdNetworkSdk& sdk = *Sdks::I().secondAdNetwork;
  std::vector<bool> answers;
  const auto answer = [&](bool isOk) { answers.push_back(isOk); };
  ads.Init();
  network.ShowVideoAd(answer);
  app.Step(2);
  EXPECT_THAT(answers, IsEmpty()) << "nothing is shown before the SDK is ready";

  network.LoadVideoAd(answer);
  app.Step();
  // The test plays the SDK's part here by calling its events by hand.
  sdk.onRewardedVideoCached();
  EXPECT_TRUE(network.VideoAdIsLoad());
  network.ShowVideoAd(answer);
  sdk.onRewardedVideoCompleted();
  app.Step();
  EXPECT_FALSE(network.VideoAdIsLoad());
  network.ShowVideoAd(answer);
  app.Step();
  // In the order of the calls: the early show with nothing loaded, the load, the completed video,
  // and the show after the video was used up.
  EXPECT_THAT(answers, ElementsAre(false, true, true, false));
}

TEST_F(Ads, TheThirdNetworksFailuresAreRememberedForFiveSecondsWhileOnline) {
  AppLovinHelper& helper = *app.Show("<node><AppLovinHelper/></node>")->Get<AppLovinHelper>();
  helper.interstitialAdClosed = Note("closed");
  helper.interstitialAdLoadFailed = Note("failed");
  helper.videoAdClosed = Note("video closed");
  helper.videoAdLoadFailed = Note("video failed");
  // Seven events give four notes, since each pair of like closes or failures is told once. The
  // words after the first one in an event must not hide it or make it count twice.
  for (const char* event : {"DISPLAYEDINTER HIDDENINTER", "HIDDENINTER", "LOADINTERFAILED", "LOADINTERFAILED 2",
                            "REWARDAPPROVEDINFO HIDDENREWARDED", "HIDDENREWARDED", "LOADREWARDEDFAILED 2"}) {
    helper.onAppLovinEventReceived(event);
  }
  EXPECT_THAT(notes, ElementsAre("closed", "failed", "video closed", "video failed"));
  app.Wait(4.9);
  EXPECT_TRUE(helper.interstitialLoadFailed && helper.videoLoadFailed);
  app.Wait(0.2);
  // The flags have lapsed by now, 5.1 s after the failures, and a failure while offline must not
  // set them again.
  Engine::I().GetDesktop().simulatedNetwork = Reachability::None;
  helper.onAppLovinEventReceived("LOADINTERFAILED");
  EXPECT_FALSE(helper.interstitialLoadFailed || helper.videoLoadFailed);
}

}  // namespace
}  // namespace tindlewick
