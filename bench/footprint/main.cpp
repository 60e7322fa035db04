// What the game costs with a window: its first frame, its memory, its slowest frames and its idling.
// Each figure is taken in a process of its own. SDL_VIDEODRIVER=dummy needs no display.

#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <thread>

#include "support/OwnProcess.h"
#include "support/PanelGame.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

constexpr int kMachinesOnTheMap = 39;

double MillisecondsSince(Stopwatch::time_point start) { return (Stopwatch::now() - start) / 1.0ms; }

rusage Usage() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage;
}

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

DriverOptions InWindow(DriverOptions options) {
  options.hasWindow = true;
  return options;
}

void BareWindow() {
  const auto start = Stopwatch::now();
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Renderer* const renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 1334, 750, 0), -1, 0);
  if (!renderer) throw std::runtime_error(SDL_GetError());
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  fmt::print("first frame, bare window: {:.0f} ms\n", MillisecondsSince(start));
}

void FirstFrame(const char* scene) {
  const auto start = Stopwatch::now();
  Driver app(InWindow({.scene = scene}));
  app.Step();
  fmt::print("first frame, scene {}: {:.0f} ms\n", scene, MillisecondsSince(start));
}

void EveryMachine() {
  Driver app(InWindow(PanelGame::Regular()));
  PanelGame game(app);
  game.ReachLobby();
  // Fewer frames for the same game time, so that the walk does not take minutes.
  Engine::I().targetFrameRate = 5;
  double slowest = 0;
  auto frameStart = Stopwatch::now();
  app.afterFrame = [&] { slowest = std::max(slowest, MillisecondsSince(std::exchange(frameStart, Stopwatch::now()))); };
  for (int level = 1; level <= kMachinesOnTheMap; ++level) {
    game.OpenMachine(level, level % 2 == 0 ? 10 : 0);
    game.Deal();
    game.Draw();
    game.BackToLobby();
  }
  app.afterFrame = nullptr;
  fmt::print("a round on every machine: at most {} MB resident, slowest frame {:.0f} ms\n", Usage().ru_maxrss / 1024,
             slowest);
}

void IdleTable() {
  Driver app(InWindow(PanelGame::Regular()));
  PanelGame game(app);
  game.ReachLobby();
  game.OpenMachine(1);
  app.Wait(1);
  const auto start = Stopwatch::now();
  const double before = ProcessorSeconds();
  while (Stopwatch::now() < start + 10s) {
    app.Step();
    std::this_thread::sleep_for(Engine::I().FramePeriod());
  }
  fmt::print("an idle table: {:.1f} % of a core\n", (ProcessorSeconds() - before) * 100'000 / MillisecondsSince(start));
}

}  // namespace
}  // namespace tindlewick

int main() {
  using namespace tindlewick;
  const std::function<void()> measurements[] = {BareWindow, [] { FirstFrame(App::kPanelsScene); },
                                                [] { FirstFrame(App::kScenesScene); }, EveryMachine, IdleTable};
  int failures = 0;
  for (const auto& measure : measurements) {
    failures += !SucceedsInChild([&] {
      measure();
      return true;
    });
  }
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
