#include <benchmark/benchmark.h>

#include <chrono>

#include "data/player/PDM.h"
#include "data/player/PlayerGD.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Picture.h"
#include "engine/input/InputEvent.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UITypeDefine.h"
#include "frontend/table/VPGameMainBase.h"
#include "support/PanelGame.h"
#include "support/Sight.h"

namespace tindlewick {
namespace {

/// The app starts once in a process, so these benchmarks share it. Each finds it in the lobby and leaves it there.
Driver& Lobby() {
  static Driver* const app = [] {
    auto* const driver = new Driver(PanelGame::Regular([] { PlayerGD::w().CoinCount = 1'000'000'000; }));
    std::atexit([] { delete &Lobby(); });
    PanelGame(*driver).ReachLobby();
    // A frame is timed as the game runs it, which never waits for the file writer.
    driver->waitsForWrites = false;
    return driver;
  }();
  return *app;
}

/// Update, layout and draw list of the frames of a ten-hand draw with two cards held.
void TenHands(benchmark::State& state) {
  Driver& app = Lobby();
  PanelGame game(app);
  game.OpenMachine(1, 10);
  std::size_t drawCalls = 0;
  for (auto _ : state) {
    if (VPGameMainBase::I->IsIdle()) {
      state.PauseTiming();
      game.TapWhenReady("DealGroups/Deal");
      app.WaitFor("DealGroups/Draw");
      game.TapCard(0);
      game.TapCard(3);
      app.Tap("DealGroups/Draw");
      state.ResumeTiming();
    }
    app.Step();
    drawCalls = std::max(drawCalls, Engine::I().LastDrawList().Batches().size());
  }
  state.counters["most draw calls"] = static_cast<double>(drawCalls);
  game.BackToLobby();
}
BENCHMARK(TenHands)->Name("Frame/TenHands")->Unit(benchmark::kMillisecond);

/// The frames of each tap that decides a round, DEAL and DRAW, from the tap, which hands the account file to the
/// writer, to the first of the reveal, which waits until the writer says the file is on disk. The counters are the
/// slowest of those frames, and the mean and the longest time from the start of the tap's frame to the end of the
/// reveal's first. Here frames follow each other at once; the game's come every 16.7 ms, so a landing within that
/// costs the reveal no frame.
void DecidingFrames(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  using Milliseconds = std::chrono::duration<double, std::milli>;
  Driver& app = Lobby();
  PanelGame game(app);
  game.OpenMachine(1);
  double slowestFrame = 0;
  double longestLanding = 0;
  double landings = 0;
  int taps = 0;
  const auto timedStep = [&] {
    const auto start = Clock::now();
    app.Step();
    slowestFrame = std::max(slowestFrame, Milliseconds(Clock::now() - start).count());
  };
  const auto timedTap = [&](const char* control) {
    state.PauseTiming();
    app.WaitUntil([&] { return app.CanTap(control); });
    const Vec2 middle = MiddleOf(app.Find(control));
    Engine::I().Inject({InputEvent::Kind::FingerDown, middle});
    app.Step();
    Engine::I().Inject({InputEvent::Kind::FingerUp, middle});
    state.ResumeTiming();
    const auto tapped = Clock::now();
    timedStep();
    while (!PDM::IsCommitted()) timedStep();
    const double landing = Milliseconds(Clock::now() - tapped).count();
    longestLanding = std::max(longestLanding, landing);
    landings += landing;
    ++taps;
  };
  for (auto _ : state) {
    timedTap("DealGroups/Deal");
    timedTap("DealGroups/Draw");
  }
  state.counters["slowest ms"] = slowestFrame;
  state.counters["landing ms"] = landings / std::max(taps, 1);
  state.counters["longest landing ms"] = longestLanding;
  app.WaitUntil([] { return VPGameMainBase::I->IsIdle(); });
  game.BackToLobby();
}
BENCHMARK(DecidingFrames)->Name("Frame/DecidingTap")->Unit(benchmark::kMillisecond);

void IdleTable(benchmark::State& state) {
  PanelGame game(Lobby());
  game.OpenMachine(1);
  for (auto _ : state) Lobby().Step();
  game.BackToLobby();
}
BENCHMARK(IdleTable)->Name("Frame/IdleTable")->Unit(benchmark::kMillisecond);

/// What a frame costs besides, without a graphics card.
void Paint(benchmark::State& state) {
  PanelGame game(Lobby());
  game.OpenMachine(1, 10);
  Engine::I().CaptureScreen();
  for (auto _ : state) benchmark::DoNotOptimize(Engine::I().CaptureScreen());
  game.BackToLobby();
}
BENCHMARK(Paint)->Name("Frame/PaintInMemory")->Unit(benchmark::kMillisecond);

/// From the request to the end of the screen's first frame, without decoding its pictures.
void Open(benchmark::State& state, const GameAsset& screen) {
  Driver& app = Lobby();
  VPGameMainBase::MultiHands = 10;
  for (auto _ : state) {
    UIManager::I().Close(screen);
    UIManager::I().OpenUI(screen);
    app.Step();
  }
  if (screen != UITypeDefine::VPLevelMapUI) UIManager::I().Close(screen);
}
BENCHMARK_CAPTURE(Open, LevelMap, UITypeDefine::VPLevelMapUI)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open, Table, UITypeDefine::MultiVPGameMain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tindlewick
