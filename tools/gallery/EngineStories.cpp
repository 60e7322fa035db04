/*
 * Photographs the test page of controls, then a popup shown over it. The popup's Content starts
 * its animation by hand, so the second picture waits half a second for it to play.
 */
#include "Story.h"
#include "engine/animation/Animation.h"

namespace tindlewick {
namespace {

const Story kControls("controls", [](Shoot& shoot) {
  Driver& app = shoot.Start();
  app.Show(R"(<node include="Test/Controls"/>)");
  shoot.Take("controls");

  app.Show(R"(<node style="Popup" title="A POPUP">
                <node name="Content">
                  <node style="CloseButton"/>
                  <node style="Paragraph" pos="0 30" text="Every popup has this frame and dims what is behind it."/>
                  <node style="GreenButton" anchor="bottom" pos="0 40" label="OK"/>
                </node>
              </node>)")
      ->Require<Animation>("Content")
      ->Play();
  app.Wait(0.5);
  shoot.Take("popup");
});

}  // namespace
}  // namespace tindlewick
