#pragma once

#include "helpers/Describe.h"

namespace tindlewick {

/// Where a slots controller stands in a spin.
enum class SGMState { StartInit = 0, ReadingSpin = 1, Spining = 2, SpinTask = 3 };
BOOST_DESCRIBE_ENUM(SGMState, StartInit, ReadingSpin, Spining, SpinTask)

/// The keys of the controller's task queues.
enum class SGMTask { UserSpinFnish = 0, FreeSpinFinish = 1 };
BOOST_DESCRIBE_ENUM(SGMTask, UserSpinFnish, FreeSpinFinish)

/// For a game's own commands; the base controller sends none.
enum class SGMCommand { SpinActionStart = 1, SpinActionStop = 2 };
BOOST_DESCRIBE_ENUM(SGMCommand, SpinActionStart, SpinActionStop)

/// The slot events of the message bus. Those that the base controller never sends are a concrete game's.
enum class SGMEvent {
  InitFinish = 1,
  SpinStart = 100,
  SpinFinish = 101,
  SpinFail = 102,
  SpinTypeChange = 103,
  AutoSpinGroupStart = 104,
  AutoSpinGroupSuspend = 105,
  AutoSpinGroupFinish = 106,
  FreeSpinGroupStart = 107,
  FreeSpinGroupFinish = 108,
  SmallSpinStart = 109,
  SmallSpinFinish = 110,
  UserSpinTaskStart = 120,
  UserSpinTaskFinish = 121,
  BetChange = 200,
  WinCountChange = 201,
  SmallGameStart = 250,
  SmallGameFinish = 251,
  SmallGameFixWild = 252,
  SmallGameReleaseWild = 253,
};
BOOST_DESCRIBE_ENUM(SGMEvent, InitFinish, SpinStart, SpinFinish, SpinFail, SpinTypeChange, AutoSpinGroupStart,
                    AutoSpinGroupSuspend, AutoSpinGroupFinish, FreeSpinGroupStart, FreeSpinGroupFinish, SmallSpinStart,
                    SmallSpinFinish, UserSpinTaskStart, UserSpinTaskFinish, BetChange, WinCountChange, SmallGameStart,
                    SmallGameFinish, SmallGameFixWild, SmallGameReleaseWild)

}  // namespace tindlewick
