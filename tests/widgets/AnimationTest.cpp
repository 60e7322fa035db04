#include <gmock/gmock.h>

#include "engine/platform/StoredSettings.h"
#include "engine/scene/Time.h"
#include "support/Driver.h"
#include "widgets/animation/AnimationExtent.h"
#include "widgets/animation/ColorAnimation.h"
#include "widgets/animation/SpriteAnimaiton.h"
#include "widgets/animation/UIAnimation.h"
#include "widgets/controls/SimpleToggle.h"
#include "widgets/text/CommonAnimion.h"
#include "widgets/text/LerpText.h"
#include "widgets/text/TextPrint.h"
#include "widgets/text/Timer.h"
#include "widgets/text/UICommonFunction.h"
#include "widgets/tweens/RCTweenObject.h"
#include "widgets/tweens/SampleTweenVaule.h"
#include "widgets/tweens/SimpleProgressBar.h"
#include "widgets/tweens/TweenRunner.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;
using testing::Key;

class Animating : public testing::Test {
 protected:
  /// The different values, in order, that `look` gives from now through that many seconds.
  template <class Look>
  auto Watch(double seconds, Look look) {
    std::vector<decltype(look())> seen{look()};
    for (const double end = Time::Now() + seconds; Time::Now() < end;) {
      app.Step();
      if (seen.back() != look()) seen.push_back(look());
    }
    return seen;
  }
  std::vector<std::string> WatchLabel(double seconds) {
    return Watch(seconds, [this] { return label->text; });
  }
  void SetUp() override { app.Step(); }

  Driver app;
  Node* node = app.Show(R"(<node size="200 40"><Text text="40"/></node>)");
  Text* label = node->Get<Text>();
  int finishes = 0;
  Action finish = [this] { ++finishes; };
};

TEST_F(Animating, ATweenStartsAtOnceAndEndsExactly) {
  std::vector<float> values;
  const auto note = [&](float value) { values.push_back(value); };
  SampleTweenVaule::FloatTween(label, 2, 4, 1, note, finish);
  EXPECT_THAT(values, ElementsAre(2));
  app.Wait(0.5);
  EXPECT_NEAR(values.back(), 3, 0.05);
  EXPECT_EQ(finishes, 0);
  app.Wait(1);
  EXPECT_EQ(values.back(), 4);
  EXPECT_EQ(finishes, 1);

  SampleTweenVaule::FloatTween(label, 0, 9, 0, note, finish);
  EXPECT_EQ(values.back(), 9);
  EXPECT_EQ(finishes, 2);
}

TEST_F(Animating, ATweenThatCannotRunOrIsCutShortNeverFinishes) {
  float value = 0;
  const auto note = [&](float now) { value = now; };
  EXPECT_EQ(SampleTweenVaule::Float0To1Tween(nullptr, 1, note, finish), RoutineId::None);
  SampleTweenVaule::Float0To1Tween(label, 0, {}, finish);
  TweenRunner<FloatTween> runner;
  runner.StartTween(label, {note, finish, 0, 1, 0.1f});
  runner.StartTween(label, {note, finish, 0, 1, 1});
  app.Wait(0.5);
  node->SetActive(false);
  app.Wait(1);
  EXPECT_NEAR(value, 0.5, 0.05);
  SampleTweenVaule::Float0To1Tween(label, 1, note, finish);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(finishes, 0);
}

TEST(TweenValues, RoundHalvesToEvenAndMoveOnlyTheirChannels) {
  for (const auto& [from, to, share, expected] :
       {std::tuple{0, 5, 0.5f, 2}, {0, 3, 0.5f, 2}, {10, 0, 0.25f, 8}, {INT_MIN, INT_MAX, 1.0f, INT_MAX}}) {
    int value = 0;
    IntTween{[&](int now) { value = now; }, {}, from, to}.TweenValue(share);
    EXPECT_EQ(value, expected);
  }
  for (const auto& [mode, expected] : {std::pair{ColorTweenMode::All, Color{0.5f, 0.5f, 0, 0.5f}},
                                       {ColorTweenMode::RGB, {0.5f, 0.5f, 0, 0}},
                                       {ColorTweenMode::Alpha, {1, 0, 0, 0.5f}}}) {
    Color color;
    ColorTween{[&](Color now) { color = now; }, {}, {1, 0, 0, 0}, {0, 1, 0, 1}, mode}.TweenValue(0.5f);
    EXPECT_EQ(color, expected);
  }
}

TEST(TweenValues, TheMapOfParametersListsOnlyWhatIsSet) {
  RCTweenObject tween(0, RCTween::kNull, std::numeric_limits<float>::max());
  tween.oncomplete = {"Done", [] {}};
  tween.onstartparams = 7;
  EXPECT_THAT(tween.ToMap(), ElementsAre(Key("delay"), Key("easeType"), Key("islocal"), Key("oncomplete"),
                                         Key("onstartparams"), Key("time"), Key("x")));
}

TEST_F(Animating, AProgressBarMovesOnlyWhenItIsSetAtOnce) {
  auto* const bar = node->Add<SimpleProgressBar>();
  bar->SetProgress(0.5f);
  bar->SetProgress(0.9f, true, 0.1f);
  app.Wait(0.2);
  EXPECT_EQ(node->scale, Vec2(0.5f, 1));
  bar->AnimToProgress(0.25f, 1, 0.1f, 0);
  app.Wait(0.2);
  EXPECT_EQ(node->scale, Vec2(0.25f, 1));
}

TEST_F(Animating, ASpinnerTurnsInDegreesASecond) {
  const Node* const spinner = app.Show(R"(<node><RotationBack rotatSpeed="7 7 -200"/></node>)");
  app.Wait(2);
  EXPECT_NEAR(std::remainder(spinner->rotation, 360), -40, 7);
}

TEST_F(Animating, LabelsCountInWholeNumbers) {
  CommonAnimion::UpdateIntText(label, 43, true);
  EXPECT_THAT(WatchLabel(0.6), ElementsAre("40", "41", "42", "43"));
  CommonAnimion::UpdateFloatText(label, 2.5f, true);
  EXPECT_EQ(WatchLabel(0.6).back(), "2.5");
  label->text = "1,000";
  EXPECT_THROW(CommonAnimion::UpdateIntText(label, 5, true), std::invalid_argument);
  EXPECT_EQ(label->text, "1,000");

  UICommonFunction::LerpNumberText(
      label, 0, 3, 1, [](std::int64_t n) { return "$" + std::to_string(n); }, finish);
  EXPECT_THAT(WatchLabel(0.9), ElementsAre("$0", "$1", "$2"));
  EXPECT_THAT(WatchLabel(0.2), ElementsAre("$2", "$3"));
  EXPECT_EQ(finishes, 1);
  UICommonFunction::LerpNumberText(label, INT64_MAX - 5, INT64_MAX, 0.1f);
  EXPECT_EQ(WatchLabel(0.2).back(), "9223372036854775807");
}

TEST_F(Animating, TextPrintTypesWholeCharactersAndCanBeChained) {
  TextPrint::TextLerp(node, "a€b", 1, [this] { TextPrint::TextLerp(node, "xy", 0.5f, finish); });
  EXPECT_THAT(WatchLabel(2), ElementsAre("40", "", "a", "a€", "a€b", "", "x", "xy"));
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(node->Get<TextPrint>(), nullptr);
  EXPECT_THAT(app.sounds, ElementsAre(testing::EndsWith("type"), testing::EndsWith("type")));
}

TEST_F(Animating, LerpTextCountsDownOnceASecond) {
  LerpText::ShowTimer(
      node, 3, [](double left) { return std::to_string(std::lround(left)); }, finish);
  EXPECT_THAT(WatchLabel(5), ElementsAre("40", "3", "2", "1", "0"));
  EXPECT_EQ(finishes, 1);
}

TEST_F(Animating, LabelsFitTheirText) {
  Node* const wide = app.Show(R"(<node size="10 40"><Text text="A LONG LINE"/><TextSizeFitter/></node>)");
  Node* const low =
      app.Show(R"(<node size="200 90"><Text text="A" fontSize="20"/><UITextBestFitWithoutCutting/></node>)");
  app.Step(3);
  EXPECT_EQ(wide->Size(), Vec2(wide->Get<Text>()->PreferredWidth(), 40));
  EXPECT_EQ(low->Size(), Vec2(200, 20));
}

TEST_F(Animating, TimerCountsDownUpAndRound) {
  Timer::CreateTimer(node, 2, Timer::kHoursMinutesSeconds, -1, true, false);
  EXPECT_THAT(WatchLabel(2), ElementsAre("00:00:02"));
  Timer::CreateTimer(node, 5, Timer::kSeconds, 2, true, true, finish);
  EXPECT_THAT(WatchLabel(10), ElementsAre("00", "02", "04", "06"));
  EXPECT_EQ(finishes, 1);
  Timer::CreateTimer(node, 2, Timer::kMinutesSeconds, -1, false, true, finish);
  EXPECT_THAT(WatchLabel(4.5), ElementsAre("00:02", "00:01", "00:02", "00:01", "00:02"));
  EXPECT_EQ(finishes, 3);
  Timer::CreateTimer(node, 5, Timer::kSeconds, -2, true, true, finish);
  EXPECT_THAT(WatchLabel(8), ElementsAre("05", "03", "01", "00")) << "an overshooting step stops at zero";
  EXPECT_EQ(finishes, 4);

  EXPECT_EQ(Timer::GetTimerText(3725, 1), "01:02:05");
  EXPECT_EQ(Timer::GetTimerText(3725, 2), "02:05");
  EXPECT_EQ(Timer::GetTimerText(-5, 3), "0-5");
  EXPECT_EQ(Timer::GetTimerText(5, 4), "");
}

TEST_F(Animating, TimerPausesRestartsAndRefusesAStepOfZero) {
  Timer* const timer = Timer::CreateTimer(node, 9, Timer::kSeconds);
  app.Wait(0.6);
  timer->PauseTime();
  EXPECT_THAT(WatchLabel(10), ElementsAre("09"));
  timer->ContinueTime();
  EXPECT_THAT(WatchLabel(0.5), ElementsAre("09", "08"));
  timer->CloseTimer();
  timer->StartTime();
  EXPECT_THAT(WatchLabel(1.5), ElementsAre("09", "08"));

  app.ExpectError("steps of 0");
  EXPECT_EQ(Timer::CreateTimer(node, 5, 1, 0), nullptr);
  timer->refreshSpace = 0;
  timer->ResetTimer(true, 30);
  EXPECT_THAT(WatchLabel(2), ElementsAre("08", "30"));
  EXPECT_EQ(app.errors.size(), 2u);
}

TEST_F(Animating, TimerStoresDates) {
  const DateTime time(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc);
  DateTime read = time;
  EXPECT_FALSE(Timer::TryGetDateTime("k", read));
  EXPECT_EQ(read, DateTime::MinValue());
  Timer::SavaDateTime("k", time);
  EXPECT_EQ(Engine::I().Stored().GetString("k"), "2024-03-05T14:07:09.0000000Z");
  EXPECT_TRUE(Timer::TryGetDateTime("k", read));
  EXPECT_EQ(read.ToUniversalTime(), time);
  Engine::I().Stored().SetString("k", "yesterday");
  EXPECT_THROW(Timer::TryGetDateTime("k", read), std::invalid_argument);
}

TEST_F(Animating, ClipsPlayBothWaysAndRest) {
  Node* const popup = app.Show(R"(<node><Animation clips="Clips/PopupOpen"/></node>)");
  Animation* const animation = popup->Get<Animation>();
  AnimationExtent::ReserverPlay(animation, "", 2);
  EXPECT_EQ(popup->scale.x, 1);
  app.Wait(0.2);
  EXPECT_FLOAT_EQ(popup->scale.x, 0.8f);
  AnimationExtent::OrderPlay(animation, "", -1);
  AnimationExtent::MyStop(animation, "Missing");
  app.Wait(0.1);
  EXPECT_GT(popup->scale.x, 0.9f);
  AnimationExtent::MyStop(animation, true);
  app.Wait(0.1);
  EXPECT_FLOAT_EQ(popup->scale.x, 0.8f);
}

TEST_F(Animating, SpriteFlipBookPlaysOnceLoopsAndTurns) {
  Node* const book = app.Show(R"x(<node><Image sprite="UI/Coins1"/>
      <SpriteAnimaiton sprites="UI/Coins1; UI/Coins2; UI/Coins3"/>
      <SimpleToggle/>
      <SpriteAnimtionEvents>
        <frameEvents frame="3" frameEvent="SimpleToggle.toggle(false)"/>
        <frameEvents frame="3" frameEvent="SimpleToggle.toggle(true)"/>
      </SpriteAnimtionEvents></node>)x");
  auto* const flip = book->Get<SpriteAnimaiton>();
  const auto frame = [image = book->Get<Image>()] { return image->IsEnabled() ? image->sprite->name.back() : '-'; };
  app.Step();
  EXPECT_EQ(frame(), '-');
  flip->OlderPlay(finish);
  EXPECT_THAT(Watch(1, frame), ElementsAre('1', '2', '3', '-'));
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(book->Get<SimpleToggle>()->isOn);

  flip->playType = SpriteAnimaiton::PlayType::Loop;
  flip->Play(0);
  EXPECT_THAT(Watch(0.62, frame), ElementsAre('3', '2', '3', '2', '3'));
  flip->playType = SpriteAnimaiton::PlayType::LoopPingPong;
  flip->Play(0);
  auto frames = Watch(1.2, frame);
  frames.resize(7);
  EXPECT_THAT(frames, ElementsAre('3', '2', '3', '2', '1', '2', '3'));
}

TEST_F(Animating, ChildFlipBookShowsOneChildUntilToldToStop) {
  Node* const book = app.Show(R"(<node name="Book"><UIAnimation/><node name="Page" repeat="3"/></node>)");
  app.Show(R"(<node><UIAnimation/></node>)");
  app.Step();
  int asked = 0;
  book->Get<UIAnimation>()->rounderFinish = [&] { return ++asked < 3; };
  const auto page = [&] { return app.Find("Book/Page")->SiblingIndex(); };
  EXPECT_THAT(Watch(1, page), ElementsAre(0, 1, 2, 0, 1));
  book->Get<UIAnimation>()->Play();
  EXPECT_EQ(page(), 0);
}

TEST_F(Animating, AWaveBobsTheChildrenInTurn) {
  Node* const wave = app.Show(R"(<node><WaveAnimation isLoop="false"/><node repeat="2"/></node>)");
  const auto up = [&] {
    return std::pair(wave->Child(0)->LocalPosition().y > 0, wave->Child(1)->LocalPosition().y > 0);
  };
  using Up = std::pair<bool, bool>;
  EXPECT_THAT(Watch(6, up), ElementsAre(Up(0, 0), Up(1, 0), Up(1, 1), Up(0, 1), Up(0, 0)));
}

TEST_F(Animating, ColourBlendsEndLoopAndRestore) {
  Node* const box = app.Show(R"(<node><Image color="#ff0000"/></node>)");
  const Color& color = box->Get<Image>()->color;
  ColorAnimation::ColorTo(box, kBlack, 1, ColorAnimation::LoopType::PingPong);
  app.Wait(1.8);
  EXPECT_NEAR(color.g, 0.8, 0.06);
  ColorAnimation::Destroy(box, true);
  app.Step();
  EXPECT_EQ(color, (Color{1, 0, 0, 1}));
  ColorAnimation::ColorTo(box, kBlack, 0.5f);
  app.Wait(0.6);
  EXPECT_EQ(color, kBlack);
  EXPECT_EQ(box->Get<ColorAnimation>(), nullptr);
}

}  // namespace
}  // namespace tindlewick
