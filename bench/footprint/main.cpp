// What the game costs with a window: its first frame, its memory, its slowest frames and its idling.
// Each figure is taken in a process of its own. SDL_VIDEODRIVER=dummy needs no display. Arguments choose among
// bare, first-panels, first-scenes, panels, scenes and idle; without any, all are taken.

#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "data/PlayerPrefKeys.h"
#include "data/WhenStored.h"
#include "data/player/PlayerGOD.h"
#include "engine/platform/StoredSettings.h"
#include "rulebook/paytables/Paytables.h"
#include "scenes/Scenes.h"
#include "scenes/game/GameCore.h"
#include "scenes/menus/ModeSelection.h"
#include "support/OwnProcess.h"
#include "support/PanelGame.h"
#include "support/ScenesGame.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

constexpr int kMachinesOnTheMap = 39;
/// One frame at the phone's 30 a second.
constexpr double kFrameBudgetMs = 33;
constexpr int kSlowestListed = 5;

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

/// The length of every frame that the driver steps, from the start of the engine's frame to its end, with what the
/// walk was doing at the time. The frames of the loading screen are told apart.
class FrameLog {
 public:
  explicit FrameLog(Driver& app) : app_(app) {
    // As in the game, a frame hands its writes to the file writer and goes on; a reveal waits for them in later frames.
    app.waitsForWrites = false;
    app.beforeFrame = [this] { start_ = Stopwatch::now(); };
    app.afterFrame = [this] {
      frames_.push_back({MillisecondsSince(start_), doing, isLoading});
      KeepPaceWithTheDisk();
    };
  }
  ~FrameLog() {
    app_.waitsForWrites = true;
    app_.beforeFrame = nullptr;
    app_.afterFrame = nullptr;
  }
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  void Print(std::string_view walk) const {
    std::vector<Frame> loading, after;
    for (const Frame& frame : frames_) (frame.isLoading ? loading : after).push_back(frame);
    const auto slowestFirst = [](std::vector<Frame>& frames) {
      std::ranges::sort(frames, std::greater{}, &Frame::milliseconds);
    };
    slowestFirst(loading);
    slowestFirst(after);
    const auto rank = static_cast<std::size_t>(std::ceil(static_cast<double>(after.size()) / 100)) - 1;
    const auto over = std::ranges::count_if(after, [](const Frame& f) { return f.milliseconds > kFrameBudgetMs; });
    fmt::print(
        "{}: at most {} MB resident; loading {} frames, slowest {:.0f} ms; after it {} frames, slowest {:.0f} ms, "
        "99th percentile {:.1f} ms, {} over {:.0f} ms\n",
        walk, Usage().ru_maxrss / 1024, loading.size(), loading.empty() ? 0 : loading.front().milliseconds,
        after.size(), after.front().milliseconds, after.at(rank).milliseconds, over, kFrameBudgetMs);
    for (std::size_t i = 0; i < std::min<std::size_t>(kSlowestListed, after.size()); ++i) {
      fmt::print("  {:6.1f} ms  {}\n", after[i].milliseconds, after[i].doing);
    }
  }

  std::size_t Frames() const { return frames_.size(); }

  std::string doing;
  bool isLoading = true;

 private:
  struct Frame {
    double milliseconds;
    std::string doing;
    bool isLoading;
  };

  /// The walk steps its frames back to back, many times faster than the game paces them, but a write lands in real
  /// time: a disk that took a second would keep a deal waiting for many seconds of the walk's game time, past any
  /// wait of the walk, where the game would wait a second. So once the game has waited for its writes for a few
  /// frames, each frame takes a frame's real time until they have landed.
  void KeepPaceWithTheDisk() {
    waitingFrames_ = IsStoring() ? waitingFrames_ + 1 : 0;
    if (waitingFrames_ > kFramesBeforePacing) std::this_thread::sleep_until(start_ + Engine::I().FramePeriod());
  }

  static constexpr int kFramesBeforePacing = 3;

  Driver& app_;
  Stopwatch::time_point start_;
  int waitingFrames_ = 0;
  std::vector<Frame> frames_;
};

/// A walk that fails says what it was doing, and how far into the walk.
void Walk(const FrameLog& log, const std::function<void()>& steps) {
  try {
    steps();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}, while {}, after {} frames", error.what(), log.doing, log.Frames()));
  }
}

/// Steps frames as the game paces them, in real time, until the condition holds: the driver steps them back to back
/// elsewhere, which leaves a worker no time. `condition` is checked after each frame.
void PacedUntil(Driver& app, const std::function<bool()>& condition) {
  while (!condition()) {
    const auto due = Stopwatch::now() + Engine::I().FramePeriod();
    app.Step();
    std::this_thread::sleep_until(due);
  }
}

/// What a player takes to read a screen before tapping.
void LookAround(Driver& app, double seconds) {
  const auto end = Stopwatch::now() + std::chrono::duration<double>(seconds);
  PacedUntil(app, [end] { return Stopwatch::now() >= end; });
}

std::string Hands(int hands) { return hands == 0 ? "single hand" : fmt::format("{} hands", hands); }

/// A round on each of the machines of the level map, every other one with ten hands.
void PlayEveryMachine(Driver& app, FrameLog& log) {
  PanelGame game(app);
  log.doing = "loading";
  PacedUntil(app, [&] { return app.Sees("VPLevelMapUI") && !app.Sees("LoadingUI"); });
  log.isLoading = false;
  log.doing = "lobby";
  game.ReachLobby();
  LookAround(app, 1);
  // Fewer frames for the same game time, so that the walk does not take minutes.
  Engine::I().targetFrameRate = 5;
  for (int level = 1; level <= kMachinesOnTheMap; ++level) {
    const int hands = level % 2 == 0 ? 10 : 0;
    log.doing = fmt::format("opening machine {}, {}", level, Hands(hands));
    game.OpenMachine(level, hands);
    log.doing = fmt::format("a round on machine {}", level);
    game.Deal();
    game.Draw();
    log.doing = fmt::format("back from machine {}", level);
    game.BackToLobby();
  }
}

/// With the trainer on, so that each table also has its machine's census taken by workers.
void EveryMachineOnThePanels() {
  Driver app(InWindow(PanelGame::Regular([] { PlayerGOD::w().IsActiveTrainer = true; })));
  FrameLog log(app);
  Walk(log, [&] { PlayEveryMachine(app, log); });
  log.Print("a round on every machine of the panels");
}

bool AtScene(std::string_view name) { return Engine::I().SceneName() == name; }

/// The start screen counts as loading; the menu's first frame does not.
void PlayEveryTable(Driver& app, FrameLog& log) {
  ScenesGame game(app);
  log.doing = "start screen";
  PacedUntil(app, [&] { return app.Sees("StartScreen/Start"); });
  LookAround(app, 1);
  log.isLoading = false;
  log.doing = "menu";
  app.Tap("StartScreen/Start");
  app.WaitUntil([] { return AtScene(Scenes::kModeSelection); });
  LookAround(app, 1);
  Engine::I().targetFrameRate = 5;
  constexpr int kHandCounts[] = {0, 3, 5, 10};
  int table = 0;
  for (const std::string_view machine : Paytables::ClassNames()) {
    const int hands = kHandCounts[table++ % std::size(kHandCounts)];
    log.doing = fmt::format("opening {}, {}", machine, Hands(hands));
    // What a tile does when it is tapped; the menu would have to be scrolled to most of them.
    GameCore::multiHands = hands;
    ModeSelection::instance()->StartGame(std::string(machine));
    app.WaitUntil([] { return !AtScene(Scenes::kModeSelection); });
    app.Wait(0.5);
    if (app.Sees("UIBonusPopup")) app.Tap("UIBonusPopup/Content/Close");
    log.doing = fmt::format("a round on {}", machine);
    game.Deal();
    game.Draw();
    game.WaitForTicker();
    log.doing = fmt::format("back from {}", machine);
    app.Tap("Buttons/Menu");
    app.WaitUntil([] { return AtScene(Scenes::kModeSelection); });
    app.Wait(0.5);
  }
}

/// A round on each of the forty machines of the scene menu, with one, three, five and ten hands in turn.
void EveryMachineOnTheScenes() {
  Driver app(InWindow({.scene = std::string(Scenes::kStart),
                       .prepare = [] { Engine::I().Stored().SetInt(PlayerPrefKeys::TrainerActive, 1); }}));
  FrameLog log(app);
  Walk(log, [&] { PlayEveryTable(app, log); });
  log.Print("a round on every machine of the scenes");
}

void IdleTable() {
  Driver app(InWindow(PanelGame::Regular()));
  PanelGame game(app);
  game.ReachLobby();
  LookAround(app, 1);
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

int main(int argc, char** argv) {
  using namespace tindlewick;
  const std::pair<std::string_view, std::function<void()>> measurements[] = {
      {"bare", BareWindow},
      {"first-panels", [] { FirstFrame(App::kPanelsScene); }},
      {"first-scenes", [] { FirstFrame(App::kScenesScene); }},
      {"panels", EveryMachineOnThePanels},
      {"scenes", EveryMachineOnTheScenes},
      {"idle", IdleTable}};
  const std::vector<std::string_view> chosen(argv + 1, argv + argc);
  int failures = 0;
  for (const auto& [name, measure] : measurements) {
    if (!chosen.empty() && std::ranges::find(chosen, name) == chosen.end()) continue;
    failures += !SucceedsInChild([&] {
      measure();
      return true;
    });
  }
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
