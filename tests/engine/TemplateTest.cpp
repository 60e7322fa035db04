/*
 * Shows small XML templates through Driver and checks the nodes, fields, listeners and errors that
 * come of them, then plays clips, tweens and sequences over simulated time. Stall is the component
 * that the XML binds to: its methods write down their calls, so a test can tell which copy was
 * called and with what argument. The fixture registers it before any template names it. The bundle
 * manifest test at the end needs neither.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Bundle.h"
#include "engine/templates/Bindings.h"
#include "engine/templates/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Text.h"
#include "support/Driver.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Prize {
  int weight = 0;
  Handle<Node> look;
};
// Boost.Describe knows only the members named here, so a new one must be added to the list to be
// found by name. The empty brackets mean no bases.
BOOST_DESCRIBE_STRUCT(Prize, (), (weight, look))

class Stall : public Component {
 public:
  void Buy(int count) { calls.push_back("buy " + std::to_string(count)); }
  void Point(Node* at) { calls.push_back("point " + at->Path()); }
  void Switch(bool on) { calls.push_back(on ? "on" : "off"); }
  void Ring() { calls.push_back("ring"); }

  Handle<Text> sign;
  std::vector<Prize> prizes;
  std::string signAtCreation;
  std::vector<std::string> calls;

 private:
  // Keeps what the sign said when this hook ran, which shows whether the fields were bound before
  // it.
  void OnCreate() override { signAtCreation = sign ? sign->text : ""; }

  TEMPLATE_FIELDS(Stall, Component, sign, prizes, Buy, Point, Switch, Ring)
};

struct Templates : testing::Test {
  // The driver is a member and so is built before this body runs. Each test makes a new fixture,
  // so registering the same component again must work.
  Templates() { RegisterComponents<Stall>(); }
  Driver app;
};

TEST_F(Templates, ACopyHasItsFieldsBeforeItsHooksAndPointsIntoItself) {
  // The raw string needs its own delimiter, as the onClick attribute holds a closing bracket
  // followed by a quote, which would end a plain one.
  Node* const first = app.Show(R"x(
      <node name="First">
        <Stall sign="#Sign"><prizes weight="3" look="Buy"/><prizes look="template:Test/Controls"/></Stall>
        <node name="Buy" style="GoldButton"><Button onClick="Stall.Buy(2); ..:Stall.Point(#Sign)"/></node>
        <node name="Sound" style="Toggle" pos="0 100"><Toggle onValueChanged="Stall.Switch"/></node>
        <node name="Sign" style="Title" text="OPEN"/>
      </node>)x");
  int codeListeners = 0;
  first->Require<Button>("Buy")->onClick.Add([&] { ++codeListeners; });
  // Changed after loading, so the copy shows that it is made from the node as it stands, not from
  // the XML.
  first->Require<Text>("Sign")->text = "SALE";
  Node* const second = first->Instantiate(first->Parent());
  second->name = "Second";

  const Stall& stall = *second->Get<Stall>();
  EXPECT_EQ(stall.signAtCreation, "SALE");
  EXPECT_EQ(stall.sign->GetNode(), second->Find("Sign"));
  EXPECT_EQ(stall.prizes.at(0).weight, 3);
  // A reference within the copied tree is turned to the copy's own node, while one to something
  // outside, the template below, stays as it is.
  EXPECT_EQ(stall.prizes.at(0).look, second->Find("Buy"));
  EXPECT_EQ(stall.prizes.at(1).look, Engine::I().Resources().LoadTemplate("Test/Controls"));

  app.Tap("Second/Buy");
  app.Tap("Second/Sound");
  EXPECT_THAT(stall.calls, ElementsAre("buy 2", "point Canvas/UIRoot/Second/Sign", "on"));
  EXPECT_THAT(first->Get<Stall>()->calls, ElementsAre());
  // Listeners from the XML are copied; those added in code are not.
  EXPECT_EQ(codeListeners, 0);
}

TEST_F(Templates, StylesTakeParametersAndMerge) {
  const Node* const top = app.Show(R"(
      <style name="Price" style="GreenButton" label="{amount} COINS" size="90 50"><param amount="0"/></style>
      <node>
        <node name="Pack{i}" style="Price" amount="{n}00" repeat="2" fontSize="20" size="120 60">
          <node name="Label"><Text color="gold/0.5"/></node>
          <node name="Dot{n}" repeat="3"/>
        </node>
      </node>)");
  // {i} counts from 0 and {n} from 1, so Pack1 has the amount 200. The node's own size wins over
  // the style's 90 50, and its Label merges into the one from the style, changing the colour but
  // not the text.
  const Text& label = *top->Require<Text>("Pack1/Label");
  EXPECT_EQ(label.text, "200 COINS");
  EXPECT_EQ(label.fontSize, 20);
  EXPECT_EQ(label.color, Color::Parse("#f7c53b")->WithAlpha(0.5f));
  EXPECT_EQ(top->Require("Pack0")->Size(), Vec2(120, 60));
  EXPECT_TRUE(top->Find("Pack0/Dot3"));
}

TEST_F(Templates, EveryFaultNamesItsFileAndLine) {
  // Each fault sits on the second line. Where only the attribute stands there, its line counts and
  // not the tag's; the style that leads back to itself is reported where it is defined, not where
  // it is used.
  const std::pair<const char*, const char*> faults[] = {
      {"<node>\n<Imag/></node>", "unknown component Imag"},
      {"<node><Image\n sprit='UI/Panel'/></node>", "Image has no field sprit"},
      {"<node style='Picture'\n sprite='UI/Nothing'/>", "is not a sprite"},
      {"<node>\n<Stall sign='#Nowhere'/></node>", "is not a node that exists"},
      {"<node>\n<Stall sign='.'/></node>", "with the right component"},
      {"<node>\n<Stall sign='../../..'/></node>", "is not a node that exists"},
      {"<node><Stall/>\n<Button onClick='Stall.Steal'/></node>", "is not a method"},
      {"<node><Stall/>\n<Button onClick='Stall.Buy'/></node>", "with its argument"},
      {"<node>\n<Text alignment='Middle'/></node>", "one of TopLeft"},
      {"<node\n pos='1 x'/>", "is not a number"},
      {"<node style='GoldButton'\n lable='A'/>", "no attribute lable"},
      {"\n<node style='Missing'/>", "unknown style"},
      {"\n<node include='Test/Missing'/>", "no template at"},
      {"<node style='A'/>\n<style name='A' style='A'/>", "leads back to itself"},
      {"<node>\n</nod>", "mismatch"},
  };
  for (const auto& [xml, what] : faults) {
    EXPECT_THAT([&] { app.Show(xml); },
                ThrowsMessage<TemplateError>(AllOf(testing::StartsWith("test:2: "), HasSubstr(what))))
        << xml;
  }
}

TEST_F(Templates, ABindingThatIsNotOptionalIsRequiredByName) {
  const Stall& signed_ =
      *app.Show("<node name='Signed'><Stall sign='Sign'/><node name='Sign' style='Title'/></node>")->Get<Stall>();
  const Stall& bare = *app.Show("<node name='Bare'><Stall/></node>")->Get<Stall>();
  EXPECT_NO_THROW(RequireBindings(signed_));
  EXPECT_THAT([&] { RequireBindings(bare); },
              ThrowsMessage<std::runtime_error>("Canvas/UIRoot/Bare: Stall is not given sign"));
  EXPECT_NO_THROW(RequireBindings(bare, {"sign"}));
  // Only a reference can be optional, and only one that the class has.
  for (const std::string_view name : {"prizes", "sing"}) {
    EXPECT_THAT([&] { RequireBindings(bare, {name}); }, ThrowsMessage<std::logic_error>(HasSubstr(name))) << name;
  }
}

TEST_F(Templates, EveryShippedFileLoads) {
  AssetSource& resources = Engine::I().Resources();
  int templates = 0;
  for (const std::string& file : resources.FileNames()) {
    if (!file.ends_with(".xml") || file.starts_with("Scenes/broken")) continue;
    const std::string path = file.substr(0, file.size() - 4);
    // The root tag picks the loader. A loader that throws fails the test by itself, and files of
    // other kinds are only parsed.
    const std::string kind = Element::Parse(*resources.LoadText(path), file).tag;
    if (kind == "template") templates += resources.LoadTemplate(path) != nullptr;
    if (kind == "scene") resources.BuildScene(path);
    if (kind == "clip") resources.LoadAnimationClip(path);
  }
  EXPECT_GT(templates, 0);
}

TEST_F(Templates, AClipPlaysBothWaysAndRaisesItsEvents) {
  AssetSource source(
      [](const std::string&) {
        return R"(<clip length="1">
                    <track property="x" keys="0 0; 1 90"/>
                    <track node="Lamp" property="active" keys="0 0; 0.5 1"/>
                    <event time="1" call="Stall.Ring"/>
                  </clip>)";
      },
      {});
  Node* const node = app.Show(R"(<node pos="10 0"><Stall/><Animation/><node name="Lamp"/></node>)");
  Animation& animation = *node->Get<Animation>();
  animation.clips = {source.LoadAnimationClip("Slide")};

  animation.Play();
  app.Step(10);
  // Ten frames of 1/30 s bring the track to 90 / 3 = 30, added to the node's own x of 10. The lamp
  // comes on only at 0.5 s.
  EXPECT_NEAR(node->anchoredPosition.x, 40, 0.01);
  EXPECT_FALSE(app.Sees("Lamp"));
  app.Wait(1);
  EXPECT_NEAR(node->anchoredPosition.x, 100, 0.01);
  EXPECT_TRUE(app.Sees("Lamp"));
  EXPECT_THAT(node->Get<Stall>()->calls, ElementsAre("ring"));

  // Backwards at double speed the clip of 1 s takes 0.5 s, so after 0.6 s it rests at its first
  // keys.
  animation.Play("Slide", -2);
  app.Wait(0.6);
  EXPECT_NEAR(node->anchoredPosition.x, 10, 0.01);
  EXPECT_FALSE(app.Sees("Lamp"));
  EXPECT_FALSE(animation.Playing());
}

TEST_F(Templates, TweensStartFromTheValueAfterTheirDelayAndSequencesKeepTime) {
  auto* const group = Node::Create("Group")->Add<CanvasGroup>();
  group->alpha = 0;
  Tweens::Fade(group, 1, 0.3f);
  Tweens::Fade(group, 0, 1).SetDelay(1).SetEase(Ease::Linear);
  int flips = 0;
  Sequence& sequence = Tweens::StartSequence(group);
  for (int i = 0; i < 40; ++i) sequence.Pause(0.05f).Call([&] { ++flips; });

  app.Wait(1.5);
  // The second fade reads its start when its delay ends: alpha is 1 by then, and 0.5 half a second
  // later. Read when the tween was made, the start would be 0 and alpha would be 0 here.
  EXPECT_NEAR(group->alpha, 0.5, 0.01);
  // A pause lasts one and a half frames and counts from when the last was due. Rounded up to two
  // frames each, 45 frames would give only 22 flips. The thirtieth falls due just as the wait
  // ends.
  EXPECT_EQ(flips, 29);
  Tweens::Stop(group);
  app.Wait(1);
  EXPECT_NEAR(group->alpha, 0.5, 0.01);
}

TEST_F(Templates, ASequenceStandsStillAtAConditionAndKeepsTimeFromWhereItHolds) {
  auto* const group = Node::Create("Group")->Add<CanvasGroup>();
  bool holds = false;
  int calls = 0;
  Tweens::StartSequence(group).Call([&] { ++calls; }).Until([&] { return holds; }).Pause(0.5f).Call([&] { ++calls; });
  app.Wait(1);
  EXPECT_EQ(calls, 1);
  holds = true;
  // The pause counts from where the condition held, so 0.4 s is too short and 0.6 s enough.
  // Counted from the start of the sequence, it would be over already.
  app.Wait(0.4);
  EXPECT_EQ(calls, 1);
  app.Wait(0.2);
  EXPECT_EQ(calls, 2);
}

TEST(BundleManifest, ListsDependenciesFirstAndRefusesCyclesAndPaths) {
  const BundleManifest manifest(R"(<manifest><bundle name="ui/a"><needs name="b"/><needs name="c"/></bundle>
                                             <bundle name="b"><needs name="c"/></bundle><bundle name="c"/></manifest>)");
  // Bundle c is needed twice but listed once, ahead of b, which needs it; the bundle asked about
  // is left out.
  EXPECT_THAT(manifest.AllDependencies("ui/a"), ElementsAre("c", "b"));
  for (const char* bad : {R"(<m><bundle name="a"><needs name="a"/></bundle></m>)", R"(<m><bundle name="../a"/></m>)",
                          R"(<m><bundle name="/a"/></m>)", "<m"}) {
    // The braces matter: with round brackets this statement would be read as declaring a new
    // variable named bad.
    EXPECT_THROW(BundleManifest{bad}, std::runtime_error) << bad;
  }
}

}  // namespace
}  // namespace tindlewick
