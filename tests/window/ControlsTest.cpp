/*
 * Checks that the window the X server shows matches the picture the engine captures of its own
 * screen, under two SDL renderers and at three window sizes. Each test fills the node "UIRoot"
 * from a template, resizes the window, waits until the engine reports the new size, and then
 * compares the two pictures. The renderer comes from an environment variable, so it is set before
 * the window and its engine are built.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "RealWindow.h"
#include "engine/assets/AssetSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "support/Sight.h"
#include "support/TempFolder.h"
#include "widgets/drawing/DrawBoxLine.h"
#include "widgets/drawing/VideoImageCtrl.h"

namespace tindlewick {
namespace {

/// The share of the pixels in which the two pictures plainly differ.
double Difference(const Picture& a, const Picture& b) {
  int differing = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    // Both pictures should have the same size: `at` throws if b has fewer pixels than a.
    const Pixel p = a.pixels[i], q = b.pixels.at(i);
    // One colour channel more than 24 apart is enough to count the pixel: 100 against 124 still
    // passes as equal, 100 against 125 does not. Alpha is left out.
    differing += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 24;
  }
  return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

/// With a graphics card and without.
using EachRenderer = testing::TestWithParam<std::string>;
// The parameter serves both as the value of SDL_RENDER_DRIVER and as the ending of the test's
// name.
INSTANTIATE_TEST_SUITE_P(RealWindow, EachRenderer, testing::Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

TEST_P(EachRenderer, TakesClicksAndShowsWhatTheGalleryShowsAtEverySize) {
  setenv("SDL_RENDER_DRIVER", GetParam().c_str(), 1);
  const VirtualDisplay display;
  const TempFolder data;
  RealWindow window(data.Path(), "bare");
  Engine::I().Resources().LoadTemplate("Test/Controls")->Instantiate(Sight::Find("UIRoot"));
  Sight::Find("Busy")->SetActive(false);
  int clicks = 0;
  Sight::Find("Red")->Get<Button>()->onClick.Add([&] { ++clicks; });

  for (const Vec2 size : {Vec2(1334, 750), Vec2(1024, 768), Vec2(1624, 750)}) {
    window.Xdotool(fmt::format("windowmove $W 0 0 windowsize $W {} {}", size.x, size.y));
    window.RunUntil([&] { return Engine::I().ScreenSize() == size; });
    // Starting again from zero lets the wait below demand exactly one click at each size.
    clicks = 0;
    window.Click("Red");
    window.RunUntil([&] { return clicks == 1; });
    // At 1334 by 750 there are 1,000,500 pixels, so up to 1000 of them may differ.
    EXPECT_LT(Difference(window.Screenshot(), Engine::I().CaptureScreen()), 0.001) << size.x;
  }

  // Only the press is sent, without a release, so the key is still held when the condition looks
  // at it.
  window.Xdotool("keydown Escape");
  window.RunUntil([] { return Input::I().BackKey().isDown; });
  window.Close();
}

TEST_P(EachRenderer, DrawsMaterialsAsTheGalleryDoesAtEverySize) {
  setenv("SDL_RENDER_DRIVER", GetParam().c_str(), 1);
  const VirtualDisplay display;
  const TempFolder data;
  RealWindow window(data.Path(), "bare");
  Engine::I().Resources().LoadTemplate("Test/Materials")->Instantiate(Sight::Find("UIRoot"));
  for (const auto& [name, rate] : {std::pair{"Thin", 1.0f}, {"Middle", 2.0f}, {"Thick", 4.0f}}) {
    auto* const line = Sight::Find(std::string("Cells/") + name)->Get<DrawBoxLine>();
    line->ShowBoxLine();
    line->UpdateScaleRate(rate);
  }
  for (const char* video : {"Video", "Plain"}) Sight::Find(video)->Get<VideoImageCtrl>()->UpdateTexture();

  for (const Vec2 size : {Vec2(1334, 750), Vec2(1024, 768), Vec2(1624, 750)}) {
    window.Xdotool(fmt::format("windowmove $W 0 0 windowsize $W {} {}", size.x, size.y));
    window.RunUntil([&] { return Engine::I().ScreenSize() == size; });
    EXPECT_LT(Difference(window.Screenshot(), Engine::I().CaptureScreen()), 0.001) << size.x;
  }
  window.Close();
}

}  // namespace
}  // namespace tindlewick
