// A random player works one front end over many starts of the app, while an auditor keeps the books.

#include <fmt/core.h>
#include <sys/mman.h>

#include <CLI/CLI.hpp>

#include "Growth.h"
#include "RandomPlayer.h"
#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "support/OwnProcess.h"

namespace tindlewick {
namespace {

/// A player who has not got to a deal in this much game time is stuck.
constexpr double kLongestSecondsWithoutDeal = 3600;

struct Plan {
  bool isScenes = false;
  std::int64_t rounds = 300;
  std::uint64_t seed = 1;
};

/// What one start of the app hands to the next.
struct Progress {
  Books books;
  Clock::WallTime now = VirtualClock::kStart;
  std::int64_t starts = 0;
  std::int64_t frames = 0;
};

/// One start of the app, in a process of its own.
class Visit : public Trackable {
 public:
  Visit(const Plan& plan, const std::filesystem::path& dataFolder, Progress& progress)
      : progress_(progress),
        books_(progress.books),
        seed_(plan.seed << 32 | progress.starts),
        app_({.scene = plan.isScenes ? App::kScenesScene : App::kPanelsScene,
              .dataFolder = dataFolder,
              .seed = seed_,
              .startTime = progress.now}),
        auditor_(plan.isScenes ? MakeSceneAuditor() : MakePanelAuditor()),
        player_(app_, *auditor_, seed_) {
    app_.Step();
    if (progress_.starts++ == 0) books_.opening = auditor_->Balance();
    CheckBalance("after a restart");
    app_.afterFrame = {this, &Visit::Audit};
  }

  /// Ends at any moment: in a popup, in a reveal, or because the player chose to quit.
  void PlayBriefly() {
    std::mt19937_64 dice(seed_);
    for (int actions = 2 << dice() % 11; actions > 0 && !Engine::I().IsQuitting(); --actions) Act();
    Leave();
  }

  void PlayAtLength(std::int64_t rounds) {
    Growth growth(rounds);
    player_.mayQuit = false;
    for (const std::int64_t end = books_.rounds + rounds; books_.rounds < end; growth.Sample()) {
      for (const std::int64_t round = books_.rounds; books_.rounds == round;) Act();
    }
    fmt::print("{} rounds at one sitting, {}\n", rounds, growth.Judge());
    Leave();
  }

 private:
  void Act() {
    player_.Act();
    for (auto* lines : {&app_.sounds, &app_.openedAddresses, &app_.otherLogLines, &app_.notifications}) lines->clear();
  }

  void Audit() {
    ++progress_.frames;
    const std::int64_t round = books_.rounds;
    auditor_->Follow(books_);
    if (books_.rounds != round) lastDeal_ = Time::UnscaledNow();
    if (Time::UnscaledNow() > lastDeal_ + kLongestSecondsWithoutDeal) {
      throw std::runtime_error("no way to a deal from the scene " + Engine::I().SceneName());
    }

    const std::int64_t surplus = auditor_->Balance() - books_.Balance();
    // Most frames change no coin, and nothing is granted in them.
    if (surplus != 0 && auditor_->IsGrant(surplus)) books_.grants += surplus;
    CheckBalance("after a frame");
  }

  void CheckBalance(const char* when) const {
    if (auditor_->Balance() == books_.Balance()) return;
    throw std::runtime_error(fmt::format("the balance is {} {}, not {}", auditor_->Balance(), when, books_.Balance()));
  }

  void Leave() {
    books_.wins += auditor_->Owed();
    progress_.now = app_.clock.Now() + std::chrono::minutes(seed_ * 977 % 3000);
    app_.Quit();
  }

  Progress& progress_;
  Books& books_;
  std::uint64_t seed_;
  Driver app_;
  std::unique_ptr<Auditor> auditor_;
  RandomPlayer player_;
  double lastDeal_ = 0;
};

/// Half of the rounds, or a little more, are played over short visits, the other half at one sitting, and a last
/// start checks what was saved.
bool Soak(const Plan& plan) {
  const TempFolder dataFolder;
  void* const shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("cannot share memory with the visits");
  Progress& progress = *new (shared) Progress;
  const Books& books = progress.books;

  const auto visit = [&](const std::function<void(Visit&)>& play) {
    return SucceedsInChild([&] {
      Visit thisVisit(plan, dataFolder.Path(), progress);
      play(thisVisit);
      return true;
    });
  };
  bool isSound = true;
  while (isSound && books.rounds < plan.rounds / 2) isSound = visit(&Visit::PlayBriefly);
  isSound = isSound && visit([&](Visit& last) { last.PlayAtLength(plan.rounds - plan.rounds / 2); });
  isSound = isSound && visit([](Visit&) {});

  fmt::print("{}: {} rounds, {} starts, {} frames; {} coins = {} - {} bet + {} won + {} granted\n",
             isSound ? "sound" : "FAILED", books.rounds, progress.starts, progress.frames, books.Balance(),
             books.opening, books.bets, books.wins, books.grants);
  return isSound;
}

}  // namespace
}  // namespace tindlewick

int main(int argc, char** argv) try {
  tindlewick::Plan plan;
  std::string frontEnd = "panels";
  CLI::App commandLine("Lets a random player work the game, and audits every coin.", "tindlewick-soak");
  commandLine.add_option("--front-end", frontEnd)->check(CLI::IsMember({"panels", "scenes"}));
  commandLine.add_option("--rounds", plan.rounds)->check(CLI::PositiveNumber);
  commandLine.add_option("--seed", plan.seed);
  CLI11_PARSE(commandLine, argc, argv);
  plan.isScenes = frontEnd == "scenes";
  return tindlewick::Soak(plan) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "tindlewick-soak: {}\n", error.what());
  return EXIT_FAILURE;
}
