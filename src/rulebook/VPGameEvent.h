#pragma once

#include <boost/describe/enum.hpp>

namespace tindlewick {

/// What the table announces on the message bus. Only `TrainerDone` has a payload: the `TrainerResult`.
enum class VPGameEvent {
  DealStart = 0,
  DealFinish = 1,
  DrawStart = 2,
  DrawFinish = 3,
  DoubleFinish = 4,
  DoubleStart = 5,
  BetCountChange = 6,
  PokerBackChange = 7,
  IsLeftHandChange = 8,
  SelectHandCountChange = 9,
  PerHandBetMutliChange = 10,
  TrainerDone = 11,
};
BOOST_DESCRIBE_ENUM(VPGameEvent, DealStart, DealFinish, DrawStart, DrawFinish, DoubleFinish, DoubleStart,
                    BetCountChange, PokerBackChange, IsLeftHandChange, SelectHandCountChange, PerHandBetMutliChange,
                    TrainerDone)

}  // namespace tindlewick
