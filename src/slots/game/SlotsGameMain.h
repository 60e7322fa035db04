#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "framework/MessageManger.h"
#include "services/common/PCF.h"
#include "slots/game/SlotsEvents.h"
#include "slots/machine/SlotsMachine.h"
#include "tables/ExcelReaderExtention.h"

namespace tindlewick {

/// The controller of one slot machine screen: its machine, the line bets, the kind of spin with the counters of
/// automatic and free groups, and the state of a spin. Every change goes out on the bus as an SGMEvent.
///
/// A game derives GM from SlotsGameMain<GM, RI>, makes its machine in CreateMachine, calls InitGameMain and
/// InitLineBets, animates its reels in SpinReels and pays the wins; it also drives the spins of a group and counts
/// them down with CheckSpinType.
template <class GM, class RI>
class SlotsGameMain : public Component {
 public:
  /// The live controller, or null.
  static GM* I() { return instance_.Get(); }

  virtual void InitGameMain() {
    CreateMachine();
    GameMainState = SGMState::ReadingSpin;
    const VertTable* config = Machine ? Machine->MachineConfigs() : nullptr;
    LineBetList.reset();
    if (ExcelReaderExtention::detail::Find(config, "BetList")) {
      LineBetList = ExcelReaderExtention::GetMultiple<std::vector<std::int64_t>>(config, "BetList");
    }
  }
  virtual void CreateMachine() {}

  /// Starts near a hundredth of the chips over all lines: the nearest line bet to chips / (lines × 100), the lower
  /// of two as near. The target is kept between the smallest and the largest bet, which are the first and the last
  /// of a list in order; a list out of order still gives one of its bets.
  virtual void InitLineBets(std::int64_t playerChips, int lineCount) {
    if (!LineBetList || LineBetList->empty()) return;
    const std::vector<std::int64_t>& bets = *LineBetList;
    const auto [smallest, largest] = std::ranges::minmax(bets);
    const std::int64_t target =
        std::clamp<std::int64_t>(lineCount == 0 ? 0 : playerChips / (lineCount * std::int64_t{100}), smallest, largest);
    LineBetIndex = 0;
    for (int i = 1; i < std::ssize(bets); ++i) {
      if (std::llabs(bets[i] - target) < std::llabs(bets[LineBetIndex] - target)) LineBetIndex = i;
    }
  }
  /// The line bet times the number of lines; 0 without a machine. A machine that is not set up throws
  /// std::logic_error.
  virtual std::int64_t GetTotalBetCount() const {
    return LineBetCount() * static_cast<std::int64_t>(Machine ? EngineOf(*Machine).PayLines().size() : 0);
  }
  /// Ignores an index out of range or unchanged.
  virtual void UpdateLineBetIndex(int index) {
    if (!LineBetList || index < 0 || index >= std::ssize(*LineBetList) || index == LineBetIndex) return;
    const int old = std::exchange(LineBetIndex, index);
    MessageManger::SendMessage(SGMEvent::BetChange, std::array{old, index});
  }
  /// User ends an automatic group; Free and Auto set their counters.
  virtual void UpdateSpinType(SlotSpinType spinType, int count) {
    if (spinType == SlotSpinType::User) AutoSpinCount = 0;
    if (spinType == SlotSpinType::Free) FreeSpinCount = count;
    if (spinType == SlotSpinType::Auto) AutoSpinCount = count;
    const SlotSpinType old = std::exchange(SpinType, spinType);
    MessageManger::SendMessage(SGMEvent::SpinTypeChange, std::array{old, spinType});
  }

  /// Decides the outcome at once, then lets the reels show it. A refused spin changes nothing. Without an input or a
  /// machine that is set up it throws (see RequireSpin) and changes nothing either.
  virtual void Spin(SpinInputPtr input) {
    RequireSpin(input);
    if (!CheckCanSpin(*input)) {
      if (SpinType == SlotSpinType::Auto) MessageManger::SendMessage(SGMEvent::AutoSpinGroupSuspend);
      MessageManger::SendMessage(SGMEvent::SpinFail);
      return;
    }
    LastSpinInput = input;
    GameMainState = SGMState::Spining;
    OnSpinStart(input);
    SpinResult = Machine->Spin(input);
    StartRoutine(SpinCorutine());
  }
  virtual bool CheckCanSpin(const ISpinInput&) { return true; }
  virtual void OnSpinStart(const SpinInputPtr& input) { MessageManger::SendMessage(SGMEvent::SpinStart, input); }

  virtual void OnSpinFinish(const SpinResultPtr<RI>& result) {
    MessageManger::SendMessage(SGMEvent::SpinFinish, result);
  }
  /// Queues the controller's own end of the spin after what the game queued before.
  virtual void AddSpinFinishTask(const SpinResultPtr<RI>& result) {
    PCF::AddTask(SGMTask::UserSpinFnish, {this, &SlotsGameMain::UserSpinTaskFinish});
    GameMainState = SGMState::SpinTask;
    MessageManger::SendMessage(SGMEvent::UserSpinTaskStart, result);
  }
  /// Counts a spin of a group down; the kind of spin stays.
  virtual void CheckSpinType(SlotSpinType spinType) {
    if (spinType == SlotSpinType::Free && --FreeSpinCount <= 0) {
      MessageManger::SendMessage(SGMEvent::FreeSpinGroupFinish);
    }
    if (spinType == SlotSpinType::Auto && --AutoSpinCount <= 0) {
      MessageManger::SendMessage(SGMEvent::AutoSpinGroupFinish);
    }
  }
  /// Does not run the queue on: what is queued after it waits for the next spin's end.
  virtual void UserSpinTaskFinish() {
    GameMainState = SGMState::ReadingSpin;
    MessageManger::SendMessage(SGMEvent::UserSpinTaskFinish);
  }
  /// Spins at once only when ready. Without an input or a machine that is set up it throws (see RequireSpin) before
  /// it changes anything.
  virtual void StartFreeSpinGroup(SpinInputPtr input, int count) {
    RequireSpin(input);
    UpdateSpinType(SlotSpinType::Free, count);
    MessageManger::SendMessage(SGMEvent::FreeSpinGroupStart);
    if (GameMainState == SGMState::ReadingSpin) Spin(std::move(input));
  }
  virtual void StartAutoSpin(SpinInputPtr input, int count) {
    RequireSpin(input);
    UpdateSpinType(SlotSpinType::Auto, count);
    MessageManger::SendMessage(SGMEvent::AutoSpinGroupStart);
    if (GameMainState == SGMState::ReadingSpin) Spin(std::move(input));
  }

  /// 0 without a list.
  std::int64_t LineBetCount() const {
    return LineBetList && LineBetIndex >= 0 && LineBetIndex < std::ssize(*LineBetList) ? (*LineBetList)[LineBetIndex]
                                                                                       : 0;
  }

  std::unique_ptr<ISlotsMachine<RI>> Machine;
  /// Smallest first; none when the machine has no "BetList".
  std::optional<std::vector<std::int64_t>> LineBetList;
  int LineBetIndex = 0;
  /// What the screen shows as won; the game keeps it.
  std::int64_t TotalWinCount = 0;
  SlotSpinType SpinType = SlotSpinType::User;
  int FreeSpinCount = 0;
  int AutoSpinCount = 0;
  SGMState GameMainState = SGMState::StartInit;
  SpinInputPtr LastSpinInput;
  std::string MachineId;
  /// The last spin's.
  SpinResultPtr<RI> SpinResult;

 protected:
  void OnCreate() override { instance_ = dynamic_cast<GM*>(this); }

  /// Waits for the reels, then announces the end and runs the spin's tasks.
  virtual Routine SpinCorutine() {
    const SpinResultPtr<RI> result = SpinResult;
    co_await SpinReels(result);
    OnSpinFinish(result);
    AddSpinFinishTask(result);
    PCF::ExeTask(SGMTask::UserSpinFnish);
  }
  /// Shows the reels stopping on the result; the base ends at once.
  virtual Routine SpinReels(SpinResultPtr<RI>) { co_return; }

 private:
  /// What every spin needs: std::invalid_argument without an input or before CreateMachine has made the machine,
  /// std::logic_error for a machine that is not set up.
  void RequireSpin(const SpinInputPtr& input) const {
    if (!input) throw std::invalid_argument("a slots spin needs a spin input");
    if (!Machine) throw std::invalid_argument("a slots spin needs a machine: CreateMachine makes it");
    EngineOf(*Machine);
  }

  SlotsGameMain() = default;
  friend GM;

  static inline Handle<GM> instance_;
};

}  // namespace tindlewick
