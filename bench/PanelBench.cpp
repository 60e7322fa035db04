#include <benchmark/benchmark.h>

#include <chrono>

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

/// The frame of each tap that decides a round and writes it to the account file before the cards show: DEAL and
/// DRAW. The counter is the slowest of them.
void DecidingFrames(benchmark::State& state) {
  Driver& app = Lobby();
  PanelGame game(app);
  game.OpenMachine(1);
  double slowest = 0;
  const auto timedTap = [&](const char* control) {
    state.PauseTiming();
    app.WaitUntil([&] { return app.CanTap(control); });
    const Vec2 middle = MiddleOf(app.Find(control));
    Engine::I().Inject({InputEvent::Kind::FingerDown, middle});
    app.Step();
    Engine::I().Inject({InputEvent::Kind::FingerUp, middle});
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    app.Step();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
  };
  for (auto _ : state) {
    timedTap("DealGroups/Deal");
    timedTap("DealGroups/Draw");
  }
  state.counters["slowest ms"] = slowest;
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
