/*
 * Runs controls, drawing helpers, pointer listeners and object pools inside an app driven frame by
 * frame, and checks what they show, sound or call back. Tests build a node tree from markup with
 * app.Show, act on it through its components or pointer input, and let frames pass with Step or
 * Wait. They then read pixels, node fields, app.sounds or the notes left by callbacks. GoogleTest
 * constructs the fixture anew for each of its tests, so each starts with its own Driver and empty
 * notes. The threaded test builds its own Driver because it passes settings to the constructor.
 */
#include <gmock/gmock.h>

#include <thread>

#include <fmt/format.h>

#include "engine/draw/Camera.h"
#include "engine/draw/Material.h"
#include "engine/ui/Button.h"
#include "support/Driver.h"
#include "widgets/controls/ButtonTextFader.h"
#include "widgets/controls/GapHintUI.h"
#include "widgets/controls/IconValueCtrl.h"
#include "widgets/controls/SimpleToggle.h"
#include "widgets/controls/UIClockCtrl.h"
#include "widgets/controls/WheelCtrl.h"
#include "widgets/drawing/ColorGroup.h"
#include "widgets/drawing/ColorTool.h"
#include "widgets/drawing/DrawBoxLine.h"
#include "widgets/drawing/VideoImageCtrl.h"
#include "widgets/pointer/DragEventListener.h"
#include "widgets/pointer/GustureCapture.h"
#include "widgets/pointer/HoldEventListener.h"
#include "widgets/pointer/OnButtonDown.h"
#include "widgets/pointer/PointerDonwUpListener.h"
#include "widgets/pointer/PointerMoveListener.h"
#include "widgets/pointer/TouchInput.h"
#include "widgets/pointer/TouchRayCaster.h"
#include "widgets/pools/ScreenObjectMultiPool.h"
#include "widgets/pools/ScreenObjectPool.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Widgets : public testing::Test {
 protected:
  // The returned callback holds a pointer to the fixture and its own copy of the text, so the
  // order of entries in notes is the order in which callbacks ran.
  Action Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  Driver app;
  std::vector<std::string> notes;
};

/// The screen's pixel at a point of the world.
Pixel At(const Picture& screen, Vec2 point) { return screen.At(int(point.x), screen.height - 1 - int(point.y)); }

// The mask path leads through a scaled step and offset parents, so the hole is right only if the
// whole chain of transforms is applied. Moving the row twice shows that the hole follows its node
// after the first frame too.
TEST_F(Widgets, HighlightHoleLiesExactlyOverADeeplyNestedNode) {
  app.Resize({1624, 900});
  app.Show(R"(<node anchor="fill"><Image color="#ffffff"/></node>)");
  Node* const dimmer = app.Show(R"(
    <node anchor="fill" margin="30 0 0 10" pivot="0 1"><HightLinghtMask color="#000000" mask="Step/Row/Hight"/>
      <node name="Step" anchor="bottom-left" pos="200 100" size="400 300" scale="1.5">
        <node name="Row" pos="20 -40"><node name="Hight" pivot="0 1" size="120 50"/></node>
      </node>
    </node>)");
  Node* const hole = dimmer->Require("Step/Row/Hight");
  for (int move = 0; move < 2; ++move) {
    hole->Parent()->anchoredPosition.x += 77;
    app.Step();
    const Picture screen = Engine::I().CaptureScreen();
    const Rect bounds = hole->WorldBounds();
    for (const Vec2 corner : bounds.Corners()) {
      // Points from the corner into the hole: at the corner with min.x and max.y it is (1.5,
      // -1.5). Flipping one sign then crosses just one edge, so each corner is tested inside,
      // beside and above or below, with 1.5 pixels of slack for rounding.
      const Vec2 in(corner.x == bounds.min.x ? 1.5f : -1.5f, corner.y == bounds.min.y ? 1.5f : -1.5f);
      EXPECT_EQ(At(screen, corner + in).r, 255);
      EXPECT_EQ(At(screen, corner + in * Vec2(-1, 1)).r, 0);
      EXPECT_EQ(At(screen, corner + in * Vec2(1, -1)).r, 0);
    }
  }
  // An inactive target leaves no hole, so even its middle must be dimmed.
  hole->SetActive(false);
  app.Step();
  EXPECT_EQ(At(Engine::I().CaptureScreen(), MiddleOf(hole)).r, 0);
}

TEST_F(Widgets, EllipseShowsTheMiddleOfItsOwnSpriteAndNoCorners) {
  app.Show(R"(<node anchor="fill"><Image color="#000000"/></node>)");
  const Vec2 plain =
      MiddleOf(app.Show(R"(<node pos="-300 0" size="200 100"><Image sprite="CommonAssets/Sprite/HeadPic/5"/></node>)"));
  const Vec2 cut = MiddleOf(
      app.Show(R"(<node size="200 100"><CricleImage sprite="CommonAssets/Sprite/HeadPic/5" segements="4"/></node>)"));
  app.Step();
  const Picture screen = Engine::I().CaptureScreen();
  for (const Vec2 inside : {Vec2(0), Vec2(85, 0), Vec2(-20, 30), Vec2(20, -30)}) {
    // The uncut image of the same sprite and size serves as the reference, which shows that the
    // cut trims the picture without shifting or stretching it.
    EXPECT_NEAR(At(screen, cut + inside).g, At(screen, plain + inside).g, 2);
  }
  EXPECT_EQ(At(screen, cut + Vec2(60, 30)), (Pixel{0, 0, 0, 255}));
}

TEST_F(Widgets, ColourToolsReachTheWholeSubtree) {
  Node* const top = app.Show(R"(<node><Image color="#ff000080"/><ColorGroup/>
                                  <node active="false"><Text outline="1" outlineColor="#0000ff"/></node></node>)");
  // Both are references into the live components, so later checks see what the tools wrote. The
  // original colour has to be a copy, because the image is changed in place.
  Color& image = top->Get<Image>()->color;
  Text& label = *top->Child(0)->Get<Text>();
  const Color original = image;
  label.color = {0.5f, 0.25f, 0.25f, 1};
  // Zero saturation lifts each channel to the largest one: (0.5, 0.25, 0.25) becomes 0.5
  // throughout, and pure red or blue becomes white. Alpha stays as it was, and the text is reached
  // although its node is inactive.
  ColorTool::SetSaturation(top, 0);
  EXPECT_EQ(image, kWhite.WithAlpha(original.a));
  EXPECT_EQ(label.color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(label.outlineColor, kWhite);
  image = {0.25f, 0.5f, 0.375f, 1};
  // Full brightness scales the colour until its largest channel is 1, which keeps the hue: (0.25,
  // 0.5, 0.375) doubles to (0.5, 1, 0.75).
  ColorTool::SetBrightness(top, 1);
  ColorTool::SetAlpha(top, 0.25f);
  EXPECT_EQ(image, (Color{0.5f, 1, 0.75f, 0.25f}));

  ColorGroup::SetColorGroup(top, kBlack);
  EXPECT_EQ(label.color, kBlack);
  // Reset goes back to the colours from before this test changed anything, not to those just
  // before SetColorGroup. That is why the label ends white and not at (0.5, 0.25, 0.25).
  top->Get<ColorGroup>()->ResetColor();
  EXPECT_EQ(image, original);
  EXPECT_EQ(label.color, kWhite);
}

TEST_F(Widgets, WheelSpinsToItsSectorAndIgnoresASecondSpin) {
  auto* const wheel = app.Show(R"(<node><WheelCtrl/><node name="WheelContent"/></node>)")->Get<WheelCtrl>();
  const float& angle = app.Find("WheelContent")->rotation;
  // Sector 2 of 8 lies at 2 * 45 = 90 degrees. Clockwise angles are negative, and -1350 is four
  // turns short of 90, so the wheel stops on that sector.
  wheel->SpinWheel(8, 2, 3.0f, Note("first"));
  // Arrives while the first spin is running, so it neither changes the target nor has its callback
  // called.
  wheel->SpinWheel(8, 5, 1.0f, Note("second"));
  app.Wait(1.5);
  // Halfway through the time the wheel has done three quarters of its way, as a quadratic slowdown
  // gives: 1 - 0.5 * 0.5 = 0.75.
  EXPECT_NEAR(angle, -1350 * 0.75, 20);
  app.Wait(2);
  EXPECT_EQ(angle, -1350);
  EXPECT_THAT(notes, ElementsAre("first"));
  // Float arguments select the overload that takes an angle and seconds instead of a sector count
  // and index. The wheel ends three whole turns plus 10 degrees on, at 1090.
  wheel->SpinWheel(10.0f, 2.5f, WheelCtrl::Anticlockwise);
  app.Wait(3);
  EXPECT_EQ(angle, 3 * 360 + 10);

  // A seventh of a turn is about 51.43 degrees and has no exact float, so reading the index back
  // must tolerate rounding in each sector.
  for (int sector = 0; sector < 7; ++sector) {
    wheel->SpinWheel(7, sector, 0.1f, 36000.0f, WheelCtrl::Clockwise);
    app.Wait(0.2);
    EXPECT_EQ(wheel->GetWheelIndex(7), sector);
  }
}

// 3725 seconds are 1:02:05. The hour needle stands at 30 + 2 * 0.5 = 31 and counts whole minutes
// only, the minute needle at 12 + 5 * 0.1 = 12.5, and the second needle at 5 * 6 = 30.
TEST_F(Widgets, ClockPointsItsNeedles) {
  Node* const clock = app.Show(R"(<node><UIClockCtrl HourNeedle="N0" MinuteNeedle="N1" SecondNeedle="N2"/>
                                    <node name="N{i}" repeat="3"/></node>)");
  clock->Get<UIClockCtrl>()->ShowTime(3725);
  EXPECT_EQ(Vec3(clock->Child(0)->rotation, clock->Child(1)->rotation, clock->Child(2)->rotation), Vec3(31, 12.5f, 30));
}

TEST_F(Widgets, ControlsSoundOnceUnlessExcepted) {
  Node* const panel = app.Show(R"(
    <node><UISoundCtrl exceptObjs="Quiet" isAutoStopBackGroundSound="true"/>
      <node name="Close" style="GoldButton" pos="-300 0"/>
      <node name="Switch" style="Toggle"/>
      <node name="Quiet"><node name="Mute" style="GoldButton" pos="300 0"/></node>
      <node name="Own" style="GoldButton" pos="0 200"><UISoundCtrl buttonSound="bet" delayInit="0"/></node>
    </node>)");
  // Destroys the whole panel from inside the click, so Close has to be tapped last, and its sound
  // must survive the loss of the button.
  panel->Require<Button>("Close")->onClick.Add(panel, &Node::DestroyNow);
  app.Wait(0.4);
  for (const char* control : {"Mute", "Switch", "Switch", "Own", "Close"}) app.Tap(control);
  // Mute is silent because its parent is excepted. The two taps on Switch give one click between
  // them, Own plays its own sound without the panel's on top, and Close gives the last click.
  EXPECT_THAT(app.sounds, ElementsAre(EndsWith("click"), EndsWith("bet"), EndsWith("click")));
}

TEST_F(Widgets, GapHintCallsBackTwiceAndLeaves) {
  GapHintUI::ShowRestAdsUICtrl(app.Find("UIRoot"), Note("will"), Note("over"));
  // Waits for the first callback instead of a set time. The hint must still be visible then, and
  // gone once the second callback has run.
  app.WaitUntil([&] { return !notes.empty(); });
  EXPECT_TRUE(app.Sees("GapHintUI"));
  app.Wait(1);
  EXPECT_THAT(notes, ElementsAre("will", "over"));
  EXPECT_FALSE(app.Sees("GapHintUI"));
}

TEST_F(Widgets, IconValueWorksBeforeItWasEverActive) {
  Node* const note = app.Show(R"(<node active="false"><IconValueCtrl/><node name="Value" style="Label"/>
                                   <node name="Other" style="Label"/><node name="Icon" style="Icon"/></node>)");
  IconValueCtrl::SetValue(note, "+5");
  // Child 1 is the node named Other, which carries no IconValueCtrl. The call must leave its text
  // empty rather than fail.
  IconValueCtrl::SetValue(note->Child(1), "no control here");
  IconValueCtrl::SetActiveIcon(note, false);
  EXPECT_EQ(note->Require<Text>("Value")->text, "+5");
  EXPECT_EQ(note->Require<Text>("Other")->text, "");
  EXPECT_FALSE(note->Require("Icon")->IsActive());
}

TEST_F(Widgets, ButtonLabelEndsInTheColourOfItsLastState) {
  Node* const button = app.Show(R"(<node name="Deal" style="GreenButton">
                                     <ButtonTextFader buttonText="Label" inactiveColor="clear"/></node>)");
  button->Get<ButtonTextFader>()->SetInteractible(true);
  app.Step(2);
  // Comes two frames after the opposite change, while that fade may still be running. The older
  // fade must not write its colour over the newer one.
  button->Get<ButtonTextFader>()->SetInteractible(false);
  app.Wait(0.2);
  EXPECT_FALSE(app.CanTap("Deal"));
  EXPECT_EQ(button->Require<Text>("Label")->color, kClear);
}

TEST_F(Widgets, PoolHandsOutFreeCopiesAndGrowsWhenAllowed) {
  auto* const pool = app.Show(R"(<node><ScreenObjectPool pooledObject="Coin" amount="3" holderObject="."/>
                                   <node name="Coin"/></node>)")
                         ->Get<ScreenObjectPool>();
  // Free means inactive: asking does not reserve a copy, so two calls in a row return the same one
  // until the caller activates it.
  EXPECT_EQ(pool->GetPooledObject(), pool->GetPooledObject());
  for (int i = 0; i < 3; ++i) pool->GetPooledObject()->SetActive(true);
  EXPECT_EQ(pool->GetPooledObject(), nullptr);
  pool->willGrow = true;
  // The template is child 0 and the first three copies are children 1 to 3, so the grown copy
  // lands at index 4. Growing also raises amount.
  EXPECT_EQ(pool->GetPooledObject()->SiblingIndex(), 4);
  EXPECT_EQ(pool->amount, 4);
}

TEST_F(Widgets, MultiPoolFillsByWeight) {
  Node* const top = app.Show(R"(
    <node>
      <ScreenObjectMultiPool amount="800" holderObject="Held">
        <objectsToPool templateObject="T1" propabilityRatio="1"/>
        <objectsToPool templateObject="T2" propabilityRatio="0"/>
        <objectsToPool templateObject="T3" propabilityRatio="3"/>
      </ScreenObjectMultiPool>
      <node name="T{n}" repeat="3"/><node name="Held"/>
    </node>)");
  auto* const pool = top->Get<ScreenObjectMultiPool>();
  // Weights 1, 0 and 3 give T3 three quarters of 800, which is 600. For independent draws the
  // standard deviation is about 12, so a tolerance of 45 rarely fails by chance.
  EXPECT_NEAR(std::ranges::count(top->Require("Held")->Children(), "T3", &Node::name), 600, 45);
  // Templates are numbered from 1. T2 has weight 0, so no copy of it exists until the pool may
  // grow.
  EXPECT_EQ(pool->GetPooledObject(2), nullptr);
  pool->willGrow = true;
  EXPECT_EQ(pool->GetPooledObject(2)->name, "T2");
  // Growth cannot help a number without a template: the call reports an error, returns null and
  // leaves amount at 801, counting only the T2 copy.
  app.ExpectError("no template");
  EXPECT_EQ(pool->GetPooledObject(4), nullptr);
  EXPECT_EQ(pool->amount, 801);
}

TEST_F(Widgets, ScreenShapeDecidesTheFitting) {
  Camera* const camera = app.Show(R"(<node><Camera orthographicSize="100"/><CameraTest/></node>)")->Get<Camera>();
  // A camera of the engine's own size sees half the screen's height above its middle, and widens from there.
  Camera* const plain = app.Show(R"(<node><Camera/><CameraTest/></node>)")->Get<Camera>();
  // The expected view is 100 times the ratio of 1334:750 to the screen's own shape, and at least
  // 100. For 1024 by 768 that is 1.7787 / 1.3333, giving 133.4; for 2160 by 1080 the ratio is
  // below 1, so the size stays at 100.
  for (const auto& [screen, isTall, view] : {std::tuple{Vec2(2160, 1080), true, 100.0},
                                             {{1080, 2436}, true, 401.19},
                                             {{1920, 1080}, false, 100.05},
                                             {{1024, 768}, false, 133.4}}) {
    // The cameras already exist and must refit when the screen changes, while the node below is
    // shown anew for each shape.
    app.Resize(screen);
    EXPECT_NEAR(camera->orthographicSize, view, 0.01);
    EXPECT_NEAR(plain->orthographicSize, view / 100 * screen.y / 2, 0.01 * screen.y / 2);
    const Node* const node = app.Show(R"(<node pos="1 2" size="10 10"><IPhoneXResize scaleX="2"/>
        <IPhoneXPosition posX="5" translate="true"/><IPhoneXRectSize sizeX="30" sizeY="40"/></node>)");
    EXPECT_EQ(node->scale.x, isTall ? 2 : 1);
    // On a tall screen posX is added to the old position because translate is set: 1 + 5 = 6.
    // Otherwise position, size and scale keep their markup or default values.
    EXPECT_EQ(node->anchoredPosition, Vec2(isTall ? 6 : 1, 2));
    EXPECT_EQ(node->Size(), isTall ? Vec2(30, 40) : Vec2(10));
  }
}

TEST_F(Widgets, VideoPlaysPausesAndLeavesSharedMaterialsAlone) {
  Node* const node =
      app.Show(R"(<node><Image/><VideoPlayer pictures="UI/Coins1; UI/Coins2; UI/Coins3" picturesPerSecond="1"/>
      <VideoImageCtrl Video="." RawImage="." MaskMaterial="Masked" MaskTexture="UI/Circle"/></node>)");
  const Image& image = *node->Get<Image>();
  node->Get<VideoImageCtrl>()->UpdateTexture();
  // At one picture per second, 1.5 seconds lie in the middle of the second picture. Finding Coins2
  // five seconds later shows that Pause held it there.
  app.Wait(1.5);
  node->Get<VideoImageCtrl>()->Pause();
  app.Wait(5);
  EXPECT_EQ(image.sprite->name, "Coins2");
  node->Get<VideoImageCtrl>()->UpdateTexture();
  app.Wait(5);
  EXPECT_EQ(image.sprite->name, "Coins3");
  EXPECT_TRUE(image.material->textures.contains("Mask"));
  EXPECT_EQ(image.material->shader, Shader::Mask);
  // The mask texture must go into a copy; writing it into the named material would change other
  // images that use it.
  EXPECT_TRUE(Material::Named("Masked")->textures.empty());
}

TEST_F(Widgets, AFlashCopiesItsMaterialWhileASheetAndABoxLineShareTheirs) {
  const Node* const flash = app.Show(
      R"(<node><Image/><ButtonFlashEffect LightMaterial="Light" LightSprite="UI/Circle" OffsetY="3"/></node>)");
  const Node* const sheet = app.Show(
      R"(<node><Image/><SpriteAnimatonCtrl animationMaterial="Sheet" widthCount="4" heightCount="2"/></node>)");
  const Node* const box = app.Show(R"(<node><Image/><DrawBoxLine boxlineMatri="Box"/></node>)");
  app.Step();
  EXPECT_EQ(flash->Get<Image>()->material->floats.at("AnimatedMouvementUV_Y_1"), 3);
  // The offset was set on the image's own copy, so the named Light material stays without values.
  EXPECT_TRUE(Material::Named("Light")->floats.empty());
  // Compares pointers: the sheet animation uses the named material itself, so its counts show up
  // there.
  EXPECT_EQ(sheet->Get<Image>()->material, Material::Named("Sheet"));
  EXPECT_EQ(Material::Named("Sheet")->floats.at("_HriCount"), 4);
  EXPECT_EQ(Material::Named("Sheet")->shader, Shader::SpriteSheet);
  EXPECT_EQ(flash->Get<Image>()->material->shader, Shader::LightSweep);
  EXPECT_EQ(flash->Get<Image>()->material->Texture("_SourceNewTex_1")->name, "Circle");

  auto* const line = box->Get<DrawBoxLine>();
  // The rate is set once before the line is shown and once after. The later value has to reach the
  // shared material, and clearing takes the material off the image.
  line->UpdateScaleRate(5);
  line->ShowBoxLine();
  line->UpdateScaleRate(2);
  EXPECT_EQ(Material::Named("Box")->floats.at("_ScaleRate"), 2);
  EXPECT_EQ(Material::Named("Box")->shader, Shader::BoxLine);
  line->ClearnBoxLine();
  EXPECT_EQ(box->Get<Image>()->material, nullptr);
}

TEST_F(Widgets, ATallScreenScalesItsCanvasByAnotherRule) {
  // The screen is twice as wide as 1334 by 750 but equally high. Matching width scales by 2 and
  // leaves a canvas of 1334 by 375; matching height scales by 1 and leaves 2668 by 750.
  app.Resize({2668, 750});
  Node* const plain = app.Show(R"(<node><Canvas matchWidthOrHeight="0"/></node>)");
  Node* const fitted = app.Show(R"(<node><Canvas matchWidthOrHeight="0"/>
                                     <IPhoneXCanvas matchWidthOrHeight="1"/></node>)");
  app.Step();
  EXPECT_EQ(plain->Size(), Vec2(1334, 375));
  EXPECT_EQ(fitted->Size(), Vec2(2668, 750));
}

TEST_F(Widgets, AHeightFitGrowsItsBandIntoATallerParentButNeverShrinksItOrPassesItsLimits) {
  struct Case {
    Vec2 parent;
    float scale;
    Vec2 size;
  };
  // Scale is parent height over 200, held between 1 and 1.3; width is parent width over scale, at
  // most 700. A height of 300 asks for 1.5 and gets 1.3, and 1000 / 1.3 is cut to 700. A height of
  // 240 gives 1.2 and a width of 416.67. A height of 100 would give 0.5 but stays at 1.
  for (const Case& each : {Case{{1000, 300}, 1.3f, {700, 200}}, Case{{500, 240}, 1.2f, {500 / 1.2f, 200}},
                           Case{{1000, 100}, 1, {700, 200}}}) {
    const Node* const parent = app.Show(fmt::format(R"(<node size="{} {}"><node name="Band">
        <HeightFit height="200" maxScale="1.3" maxWidth="700"/></node></node>)",
                                                    each.parent.x, each.parent.y));
    app.Step();
    const Node* const band = parent->Find("Band");
    EXPECT_FLOAT_EQ(band->scale.x, each.scale) << each.parent.y;
    EXPECT_FLOAT_EQ(band->scale.y, each.scale) << each.parent.y;
    EXPECT_NEAR(band->Size().x, each.size.x, 0.01) << each.parent.y;
    EXPECT_NEAR(band->Size().y, each.size.y, 0.01) << each.parent.y;
  }
}

TEST_F(Widgets, ASwitchSoundsOnlyWhileItIsOff) {
  auto* const toggle = app.Show(R"(<node><SimpleToggle isOn="false"/></node>)")->Get<SimpleToggle>();
  toggle->TogglePressed();  // no sound manager yet
  app.Show(R"(<node><OldSoundManager/>
                <node name="button2"><AudioPlayer clip="VideoPoker/Sound/click"/></node></node>)");
  // Pressing plays the click but does not flip isOn; only toggle() changes it. The press after
  // toggle(true) is silent, so one sound remains.
  toggle->TogglePressed();
  EXPECT_FALSE(toggle->isOn);
  toggle->toggle(true);
  toggle->TogglePressed();
  EXPECT_THAT(app.sounds, ElementsAre(EndsWith("click")));
}

TEST_F(Widgets, ParticleCameraRendersOnceAtHalfSize) {
  Node* const node = app.Show(R"(<node><Camera/><ParticleCamera/><node size="50 50"><Image/></node></node>)");
  EXPECT_FALSE(node->IsActive());
  // The picture is already in the target although the node is now inactive and no frame was
  // stepped here. Its size is half of 1334 by 750, and the sampled pixel is its middle, where the
  // image lies.
  const Picture picture = node->Get<Camera>()->target->Pixels();
  EXPECT_EQ(Vec2(picture.width, picture.height), Vec2(667, 375));
  EXPECT_EQ(picture.At(333, 187).a, 255);
}

TEST_F(Widgets, SwipesMustBeLongSpacedAndStartOnTheArea) {
  app.Resize({1920, 1080});
  Node* const area = app.Show(R"(<node size="600 400"><GustureCapture/><node style="GoldButton"/></node>)");
  std::vector<float> swipes;
  area->Get<GustureCapture>()->onGustureEnd.Add([&](float length) { swipes.push_back(length); });
  const Vec2 middle(960, 540);
  app.Wait(1);
  // 96 is just too short and 97 is long enough at this screen size. The swipe of 300 is long
  // enough but follows the accepted one too closely.
  for (const float length : {96, 97, 300}) app.Drag(middle, middle + Vec2(length, 0), 2);
  app.Wait(0.3);
  // Ends on the area but starts outside it, so it does not count. The next swipe does, and reports
  // its signed horizontal length, -200, without the 50 downwards.
  app.Drag({10, 10}, middle);
  app.Drag(middle, middle - Vec2(200, 50));
  EXPECT_THAT(swipes, ElementsAre(97, -200));
}

TEST_F(Widgets, APressIsAClickOrAHold) {
  Node* const node = app.Show(R"(<node size="100 100"><HoldEventListener/></node>)");
  auto* const listener = node->Get<HoldEventListener>();
  listener->onClick.Add(Note("click"));
  listener->onHold.Add(Note("hold"));
  for (const auto& [seconds, isUsable] : {std::pair{1.9, true}, {2.1, true}, {0.1, false}, {3, false}}) {
    listener->interactable = isUsable;
    app.Press(MiddleOf(node));
    app.Wait(seconds);
    // Noted just before the release, so an entry ahead of "up" came while the pointer was held,
    // and one after it came from the release. A press of 1.9 seconds clicks on release; one of 2.1
    // has already reported a hold and does not click as well.
    notes.push_back("up");
    app.Release({5, 5});
  }
  EXPECT_THAT(notes, ElementsAre("up", "click", "hold", "up", "up", "up"));
}

TEST_F(Widgets, ListenersTellPressesDragsAndWhatIsHit) {
  Node* const node = app.Show(R"(<node size="100 100"><PointerDonwUpListener/><PointerInOutListener/>
                                   <DragEventListener/><Camera/><TouchRayCaster/></node>)");
  node->Get<PointerDonwUpListener>()->onPointerDown.Add(Note("down"));
  node->Get<PointerDonwUpListener>()->onPoinerUp.Add(Note("up"));
  node->Get<PointerInOutListener>()->onPointerIn.Add(Note("in"));
  node->Get<PointerInOutListener>()->onPoinerOut.Add(Note("out"));
  Vec2 dropped{0};
  node->Get<DragEventListener>()->onEndDrag = [&](const DragEventParm& drag) { dropped = drag.position; };
  // The pointer is released off the node, yet the pressed node still hears "up", after "out".
  app.Drag(MiddleOf(node), {20, 30});
  EXPECT_THAT(notes, ElementsAre("in", "down", "out", "up")) << "a press enters once";
  EXPECT_EQ(dropped, Vec2(20, 30));
  EXPECT_EQ(node->Get<TouchRayCaster>()->LastHit(), nullptr);

  notes.clear();
  // Silences only the down and up listener; entering and leaving are still told, and the ray
  // caster still finds the node.
  node->Get<PointerDonwUpListener>()->interactable = false;
  app.TapAt(MiddleOf(node));
  EXPECT_THAT(notes, ElementsAre("in", "out"));
  EXPECT_EQ(node->Get<TouchRayCaster>()->LastHit(), node);
}

TEST_F(Widgets, APressCallsAtOnceAndDragsAreToldAsTheCameraSeesThem) {
  Node* const node = app.Show(R"(<node size="400 400"><OnButtonDown/><PointerMoveListener/></node>)");
  node->Get<OnButtonDown>()->Callback = Note("down");
  std::vector<Vec2> points;
  node->Get<PointerMoveListener>()->onPointerMove.Add([&](Vec2 point) { points.push_back(point); });
  const Vec2 middle = MiddleOf(node);
  app.Press(middle);
  EXPECT_THAT(notes, ElementsAre("down"));
  app.MoveTo(middle + Vec2(50, 0));  // no camera yet

  // An orthographic size of 750 is twice half the screen's height of 750, so distances from the
  // middle double: 100 pixels become 200. The moves before the camera exists and after
  // interactable is cleared report nothing.
  app.Show(R"(<node><Camera orthographicSize="750"/></node>)");
  app.MoveTo(middle + Vec2(100, 0));
  node->Get<PointerMoveListener>()->interactable = false;
  app.MoveTo(middle + Vec2(150, 0));
  EXPECT_THAT(points, ElementsAre(middle + Vec2(200, 0)));
}

TEST(TouchInputThreaded, TheMouseIsAFingerAndAnyThreadMaySubscribe) {
  Driver app({.settings = R"({"app": {"platform": "macOS"}})"});
  app.Show("<node><TouchInput/></node>");
  std::vector<TouchPhase> phases;
  TouchInput::OnTouch.Add([&](const TouchInputEvent& event) { phases.push_back(event.touchPhase); });
  // Keeps changing the subscriber list while the main thread sends touches. Declared after app and
  // phases, so its destructor asks it to stop and joins it before either of them is destroyed.
  std::jthread other([](const std::stop_token& stop) {
    const TouchInput::Handlers::Handler handler = [](const TouchInputEvent&) {};
    while (!stop.stop_requested()) {
      TouchInput::OnTouch.Add(handler);
      TouchInput::OnTouch.Remove(handler);
    }
  });
  app.Press({5, 5});
  app.MoveTo({9, 9});
  app.Release({9, 9});
  app.Step(3);
  using enum TouchPhase;
  EXPECT_THAT(phases, ElementsAre(Began, Moved, Stationary, Ended));
}

}  // namespace
}  // namespace tindlewick
