/*
 * Tests the slot game controller through a small subclass, Plain, with a sample machine. The
 * fixture builds the app, sets the controller up and subscribes Events, which writes down what the
 * message bus carries. Tests change bets, spin types or the machine, start spins, and compare the
 * state read at once with the events that Delivered() collects later, since the bus brings them
 * one a frame. Plain's reels take one second, which sets the waiting times.
 */
#include <gmock/gmock.h>

#include "slots/game/SlotsGameMainUI.h"
#include "slots/machine/BaseSlotsMachine.h"
#include "support/Driver.h"
#include "support/SampleSlots.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;

/// A controller whose reels stand still for a second, and that may refuse spins or queue a task of its own.
class Plain : public SlotsGameMain<Plain, ReelItem> {
 public:
  bool refuse = false;
  std::vector<std::string>* log = nullptr;

 protected:
  // InitMachine belongs here: with a machine that has not been through it, Spin throws
  // std::logic_error.
  void CreateMachine() override {
    Machine = std::make_unique<BaseSlotsMachine<ReelItem>>(SampleSlots::kMachineId);
    Machine->InitMachine();
  }
  bool CheckCanSpin(const ISpinInput&) override { return !refuse; }
  // The task added here hands the turn on by calling ExeTask itself; without that call the
  // controller's own finishing step would not be reached. The base runs first, yet the game's task
  // still comes before the controller's.
  void OnSpinFinish(const SpinResultPtr<ReelItem>& result) override {
    SlotsGameMain::OnSpinFinish(result);
    PCF::AddTask(SGMTask::UserSpinFnish, {this, [this] {
                                            log->push_back("game's task");
                                            PCF::ExeTask(SGMTask::UserSpinFnish);
                                          }});
  }
  void UserSpinTaskFinish() override {
    log->push_back("controller's task");
    SlotsGameMain::UserSpinTaskFinish();
  }
  Routine SpinReels(SpinResultPtr<ReelItem>) override { co_await Seconds(1); }
};

/// The display part of that controller.
struct Screen : SlotsGameMainUI<Screen, Plain, ReelItem> {
  Screen(Plain* controller, Component* host) : SlotsGameMainUI(controller, host) {}
};

/// What the bus carries, by name.
struct Events : Trackable {
  static HandlerTable<Events> Handlers() {
    using enum SGMEvent;
    return {{&Events::On, SpinStart, SpinFinish, SpinFail, SpinTypeChange, AutoSpinGroupStart, AutoSpinGroupSuspend,
             AutoSpinGroupFinish, FreeSpinGroupStart, FreeSpinGroupFinish, UserSpinTaskStart, UserSpinTaskFinish,
             BetChange}};
  }
  void On(SGMEvent id, const std::any& payload) {
    std::string seen = EnumName(id);
    // The pointer form of any_cast yields null for another payload type instead of throwing, so
    // events without a pair are recorded by name alone. A bet change from 0 to 3 becomes
    // "BetChange 0>3".
    if (const auto* pair = std::any_cast<std::array<int, 2>>(&payload)) {
      seen += " " + std::to_string((*pair)[0]) + ">" + std::to_string((*pair)[1]);
    }
    if (const auto* kinds = std::any_cast<std::array<SlotSpinType, 2>>(&payload)) {
      seen += " " + EnumName((*kinds)[0]) + ">" + EnumName((*kinds)[1]);
    }
    names.push_back(seen);
  }
  std::vector<std::string> names;
};

class Controller : public testing::Test {
 protected:
  Controller() {
    SampleSlots::Use();
    game = app.Show("<node/>")->Add<Plain>();
    game->log = &log;
    app.Step();
    game->InitGameMain();
    // Subscribed last, so the lists start with what the test itself does.
    MessageManger::I().AddEvent(&events);
  }
  /// Long enough for a spin, and for the bus to bring its events one a frame.
  std::vector<std::string> Delivered() {
    app.Wait(2);
    // Taking the names empties the list, so the next call returns only newer events.
    return std::exchange(events.names, {});
  }
  SpinInputPtr Input(SlotSpinType type = SlotSpinType::User) const { return std::make_shared<SpinInput>(type, 9); }

  Driver app;
  Plain* game = nullptr;
  Events events;
  std::vector<std::string> log;
};

TEST_F(Controller, ChoosesTheStartingBetNearAHundredthOfTheChips) {
  EXPECT_EQ(Plain::I(), game);
  EXPECT_EQ(game->GameMainState, SGMState::ReadingSpin);
  const std::tuple<std::int64_t, int, int> cases[] = {{6300, 9, 2}, {1'000'000'000, 9, 6}, {5, 9, 0},
                                                      {900, 0, 0},  {2700, 9, 1},          {5400, 9, 2}};
  for (const auto& [chips, lines, index] : cases) {
    game->LineBetIndex = 4;
    game->InitLineBets(chips, lines);
    EXPECT_EQ(game->LineBetIndex, index) << chips << " over " << lines;
  }
  // A hundredth of 1500 chips is 15 for the single line, midway between 10 and 20, so index 0
  // wins. The total is then 10 on each of 9 lines, 90.
  game->LineBetList = std::vector<std::int64_t>{10, 20};
  game->InitLineBets(1500, 1);
  EXPECT_EQ(game->LineBetIndex, 0) << "the lower of two as near";
  EXPECT_EQ(game->GetTotalBetCount(), 90);
  game->LineBetList = std::vector<std::int64_t>{50, 10, 20};
  game->InitLineBets(1'000'000, 1);
  EXPECT_EQ(game->LineBetIndex, 0) << "a list out of order: the largest for many chips";
  game->LineBetList.reset();
  game->InitLineBets(1'000'000, 1);
  EXPECT_EQ(game->LineBetIndex, 0);
  EXPECT_THAT(Delivered(), testing::IsEmpty());
}

TEST_F(Controller, AnnouncesBetAndKindChanges) {
  // -1 and 7 are out of range, 0 is already chosen and the second 3 changes nothing, so one event
  // comes out of five calls.
  for (const int index : {-1, 7, 0, 3, 3}) game->UpdateLineBetIndex(index);
  game->UpdateSpinType(SlotSpinType::Auto, 4);
  // Auto to Auto is announced too, and the new count replaces the old.
  game->UpdateSpinType(SlotSpinType::Auto, 3);
  EXPECT_EQ(game->AutoSpinCount, 3);
  game->UpdateSpinType(SlotSpinType::User, 0);
  EXPECT_EQ(game->AutoSpinCount, 0);
  EXPECT_THAT(Delivered(), ElementsAre("BetChange 0>3", "SpinTypeChange User>Auto", "SpinTypeChange Auto>Auto",
                                       "SpinTypeChange Auto>User"));
}

TEST_F(Controller, RunsASpinThroughItsStatesAndTasks) {
  game->Spin(Input());
  EXPECT_EQ(game->GameMainState, SGMState::Spining);
  EXPECT_EQ(game->LastSpinInput->BetCount(), 9);
  ASSERT_NE(game->SpinResult, nullptr);
  app.Wait(1.2);
  EXPECT_EQ(game->GameMainState, SGMState::ReadingSpin);
  EXPECT_THAT(log, ElementsAre("game's task", "controller's task"));
  EXPECT_THAT(Delivered(), ElementsAre("SpinStart", "SpinFinish", "UserSpinTaskStart", "UserSpinTaskFinish"));
}

TEST_F(Controller, ReportsARefusedSpinAndChangesNothing) {
  game->refuse = true;
  game->Spin(Input());
  // A refused auto spin suspends its group before it reports the failure; the refused user spin
  // above reports the failure alone.
  game->UpdateSpinType(SlotSpinType::Auto, 5);
  game->Spin(Input(SlotSpinType::Auto));
  EXPECT_EQ(game->GameMainState, SGMState::ReadingSpin);
  EXPECT_EQ(game->SpinResult, nullptr);
  EXPECT_THAT(Delivered(), ElementsAre("SpinFail", "SpinTypeChange User>Auto", "AutoSpinGroupSuspend", "SpinFail"));
}

TEST_F(Controller, RefusesASpinWithoutAnInputOrAMachineThatIsSetUp) {
  // The checks come first, so after the throw the type, both counts and the last input are as they
  // were and the bus is silent.
  const auto refusesEverySpin = [&](const std::string& what, const SpinInputPtr& input) {
    EXPECT_THROW(game->Spin(input), std::logic_error) << what;
    EXPECT_THROW(game->StartAutoSpin(input, 3), std::logic_error) << what;
    EXPECT_THROW(game->StartFreeSpinGroup(input, 3), std::logic_error) << what;
    EXPECT_EQ(game->GameMainState, SGMState::ReadingSpin) << what;
    EXPECT_EQ(game->SpinType, SlotSpinType::User) << what;
    EXPECT_EQ(game->AutoSpinCount, 0) << what;
    EXPECT_EQ(game->FreeSpinCount, 0) << what;
    EXPECT_EQ(game->LastSpinInput, nullptr) << what;
    EXPECT_THAT(Delivered(), testing::IsEmpty()) << what;
  };
  refusesEverySpin("no input", nullptr);
  game->Machine = std::make_unique<BaseSlotsMachine<ReelItem>>(SampleSlots::kMachineId);
  refusesEverySpin("a machine that is not set up", Input());
  EXPECT_THROW(game->GetTotalBetCount(), std::logic_error);
  game->Machine.reset();
  refusesEverySpin("no machine", Input());
  EXPECT_EQ(game->GetTotalBetCount(), 0);
}

TEST_F(Controller, ItsScreenSaysSoWhenTheMachineIsNotSetUp) {
  app.ExpectError("is not set up");
  game->Machine = std::make_unique<BaseSlotsMachine<ReelItem>>(SampleSlots::kMachineId);
  Screen screen(game, game);
  screen.TotalBetText = app.Show(R"(<node style="Label"/>)")->Get<Text>();
  // The screen needs the total bet here and meets the machine that is not set up. The error is
  // logged and the change goes through: the other subscriber still gets its event.
  game->UpdateLineBetIndex(2);
  EXPECT_THAT(Delivered(), ElementsAre("BetChange 0>2"));
  EXPECT_THAT(app.errors, ElementsAre(testing::HasSubstr("the slot machine Lucky is not set up")));
}

TEST_F(Controller, StartsAGroupOnlyWhenReadyAndCountsItDown) {
  game->Spin(Input());
  // A spin is still running, so the group is announced and counted but brings no second SpinStart.
  game->StartAutoSpin(Input(SlotSpinType::Auto), 3);
  EXPECT_EQ(game->SpinType, SlotSpinType::Auto);
  EXPECT_EQ(game->AutoSpinCount, 3);
  EXPECT_THAT(Delivered(), ElementsAre("SpinStart", "SpinTypeChange User>Auto", "AutoSpinGroupStart", "SpinFinish",
                                       "UserSpinTaskStart", "UserSpinTaskFinish"));

  // Now the controller is ready and the group spins at once. After CheckSpinType the count of 1 is
  // down to 0, which ends the group, while the type stays Free.
  game->StartFreeSpinGroup(Input(SlotSpinType::Free), 1);
  EXPECT_EQ(game->GameMainState, SGMState::Spining);
  game->CheckSpinType(SlotSpinType::Free);
  EXPECT_EQ(game->FreeSpinCount, 0);
  EXPECT_EQ(game->SpinType, SlotSpinType::Free);
  EXPECT_THAT(Delivered(), testing::Contains("FreeSpinGroupFinish"));
}

}  // namespace
}  // namespace tindlewick
