/*
 * Drives controls, text and the renderer through a simulated app and checks what a user would
 * notice. The Controls tests share a fixture that shows one screen and runs a frame before
 * gestures are sent to the middles of its nodes. Results come back as click counts, traces written
 * by callbacks, or node state. The drawing test compares pixels of captured pictures instead.
 */
#include <gmock/gmock.h>

#include "engine/draw/Camera.h"
#include "engine/draw/Picture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PagingView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/Driver.h"

namespace tindlewick {
namespace {

struct Controls : testing::Test {
  Controls() {
    app.Show(R"(<node include="Test/Controls"/>)");
    app.Step();
  }

  void CountClicks(std::string_view path) {
    app.Find(path)->Require<Button>()->onClick.Add([this] { ++clicks; });
  }
  Vec2 At(std::string_view path) const { return MiddleOf(app.Find(path)); }

  Driver app;
  int clicks = 0;
};

// Up to the zero check, each gesture spoils the click in one way: disabled button, lift elsewhere,
// press elsewhere, input locked at the lift, focus lost while held, dimmer on top.
TEST_F(Controls, AClickNeedsAPressAndALiftOnAnEnabledUncoveredButton) {
  CountClicks("Gold");
  CountClicks("GoldOff");
  app.TapAt(At("GoldOff"));
  app.Drag(At("Gold"), At("Green"));
  app.Drag(At("Green"), At("Gold"));
  app.Press(At("Gold"));
  Input::I().locked = true;
  app.Release(At("Gold"));
  Input::I().locked = false;
  app.Press(At("Gold"));
  app.SetFocus(false);
  app.Release(At("Gold"));
  app.Show(R"(<node style="Dimmer"/>)");
  app.TapAt(At("Gold"));
  EXPECT_EQ(clicks, 0);
  EXPECT_THROW(app.Tap("Gold"), std::runtime_error);

  // Index 0 puts the button first among its siblings, so it is Lift that brings it above the
  // dimmer. The press before the tap stays down, to show that a second finger does not block it.
  app.Show(R"(<node name="Lifted" style="RedButton"><Lift/></node>)")->SetSiblingIndex(0);
  CountClicks("Lifted");
  app.Press({5, 5}, 1);
  app.Tap("Lifted");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Input::I().Touches().size(), 2u);
}

TEST_F(Controls, OnlyAPressedMouseEntersANode) {
  struct Hover : Component, HoverHandler {
    void OnPointerEnter(const PointerEvent&) override { trace += "in "; }
    void OnPointerExit(const PointerEvent&) override { trace += "out "; }
    std::string trace;
  };
  const Hover* const hover = app.Find("Red")->Add<Hover>();
  app.MoveTo(At("Red"));
  EXPECT_EQ(hover->trace, "");
  // The pressed pointer crosses Red on its way to Slate and gives the first "in out"; the tap
  // gives the second.
  app.Drag(At("Gold"), At("Slate"), 20);
  app.Tap("Red");
  EXPECT_EQ(hover->trace, "in out in out ");
}

TEST_F(Controls, AListScrollsWithoutClickingAndComesBackToItsEdges) {
  CountClicks("Row[3]");
  const Node* const rows = app.Find("Rows");
  EXPECT_FALSE(app.CanTap("Row[7]"));
  // Pulls far past the end; the wait lets the list settle back on its edge.
  app.Drag(At("Row[3]"), At("Row[3]") + Vec2(0, 3000));
  app.Wait(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(rows->anchoredPosition.y, rows->Size().y - 520);
  EXPECT_TRUE(app.CanTap("Row[19]"));
  app.Wheel(At("Controls/List"), {0, 100});
  EXPECT_FLOAT_EQ(rows->anchoredPosition.y, 0);
}

TEST_F(Controls, APagerTurnsOnePageASwipe) {
  PagingView& pager = *app.Find("Pager")->Get<PagingView>();
  std::string trace;
  pager.onPageChange.Add([&](int page) { trace += "to" + std::to_string(page) + " "; });
  pager.onPageChangeEnd.Add([&](int page) { trace += "at" + std::to_string(page) + " "; });
  // From page 0, 200 pulls the wrong way and -20 is too short, so neither reports. -200 turns to
  // 1, -900 still turns only one page, to 2, and the last swipe finds no further page.
  for (const float swipe : {200.0f, -20.0f, -200.0f, -900.0f, -200.0f}) {
    app.Drag(At("Pager"), At("Pager") + Vec2(swipe, 0));
    app.Wait(1);
  }
  EXPECT_EQ(trace, "to1 at1 to2 at2 ");
  EXPECT_EQ(At("Page[2]"), At("Pager"));
}

TEST_F(Controls, ASliderFollowsTheFingerAndADropdownOffersItsOptions) {
  app.Drag(At("Level"), At("Level") - Vec2(125, 40));
  EXPECT_FLOAT_EQ(app.Find("Level")->Get<Slider>()->Value(), 0.25f);

  CountClicks("Gold");
  app.Tap("Suit");
  // The tap outside closes the open list without reaching Gold, so Suit must be tapped again
  // before Heart can be chosen.
  app.TapAt(At("Gold"));
  EXPECT_EQ(clicks, 0);
  app.Tap("Suit");
  app.Tap("Suit/Heart");
  EXPECT_EQ(app.TextOf("Suit"), "Heart");
  EXPECT_FALSE(app.Sees("Suit/Heart"));
}

TEST(Text, WrapsShrinksAndHidesItsMarkup) {
  Driver app;
  Text& label = *app.Show(R"(<node size="200 40"><Text fontSize="30"/></node>)")->Get<Text>();
  label.text = "WIN 25¢";
  const float plain = label.PreferredWidth();
  label.text = "WIN <color=#FDE72A>25¢</color>";
  EXPECT_EQ(label.PreferredWidth(), plain);

  label.text = "FOUR ACES WITH ANY TWO\n\xff";
  // Size 30 gives lines of 36, and the newline makes two. The second holds a byte that is invalid
  // UTF-8 and must still be measured. Wrapping at 200 splits the first line, hence three.
  EXPECT_FLOAT_EQ(label.PreferredHeight(), 2 * 36);
  label.wrap = true;
  EXPECT_FLOAT_EQ(label.PreferredHeight(), 3 * 36);
  label.bestFit = true;
  // Two lines at size 20 would need 2 * 24 = 48, more than the node's height of 40.
  EXPECT_LT(label.ShownFontSize(), 20);
  EXPECT_LE(label.ShownSize().x, 200);
}

TEST(Drawing, BlendsClipsAndRendersIntoTargets) {
  Driver app({.screenSize = {667, 375}});
  Node* const top = app.Show(R"(
      <node style="Picture" color="#0000ff" anchor="fill">
        <Camera/>
        <node anchor="top-left" size="200 200">
          <RectMask/>
          <CanvasGroup alpha="0.5"/>
          <node style="Picture" color="#ff0000" size="4000 4000"/>
        </node>
      </node>)");
  app.Step();
  const Picture screen = *Picture::Decode(Engine::I().CaptureScreen().EncodePng());
  // Half of red over blue: 255 * 0.5 = 127.5, which rounds to 128 for red and leaves 127 for blue.
  constexpr Pixel kMixed{128, 0, 127, 255};
  constexpr Pixel kBlue{0, 0, 255, 255};
  EXPECT_THAT(screen.Cropped(0, 0, 100, 100).pixels, testing::Each(kMixed));
  EXPECT_EQ(screen.At(100, 50), kBlue);
  EXPECT_EQ(screen.At(50, 100), kBlue);

  Camera& camera = *top->Get<Camera>();
  // About a fifth of the screen's size, so the masked corner of 100 pixels shrinks to about 20:
  // pixel 10 is inside it, pixel 30 outside.
  camera.target = std::make_shared<Texture>(Picture::Filled(133, 75));
  camera.Render();
  EXPECT_EQ(camera.target->Pixels().At(10, 10), kMixed);
  EXPECT_EQ(camera.target->Pixels().At(30, 10), kBlue);
  EXPECT_FALSE(Picture::Decode(screen.EncodePng().substr(0, 60)));
}

}  // namespace
}  // namespace tindlewick
