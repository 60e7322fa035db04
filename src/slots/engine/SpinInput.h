#pragma once

#include <cstdint>
#include <memory>

#include "slots/engine/ReelItem.h"

namespace tindlewick {

/// The request of one spin. The engine hands it on to the result and to its hooks, and reads none of it.
class ISpinInput {
 public:
  virtual ~ISpinInput() = default;
  virtual SlotSpinType SpinType() const = 0;
  virtual std::int64_t BetCount() const = 0;
  /// For the game's own use.
  virtual bool IsInner() const = 0;
};

class SpinInput : public ISpinInput {
 public:
  SpinInput(SlotSpinType spinType, std::int64_t betCount, bool isInner = false)
      : spinType(spinType), betCount(betCount), isInner(isInner) {}

  SlotSpinType SpinType() const override { return spinType; }
  std::int64_t BetCount() const override { return betCount; }
  bool IsInner() const override { return isInner; }

  SlotSpinType spinType;
  std::int64_t betCount;
  bool isInner;
};

using SpinInputPtr = std::shared_ptr<const ISpinInput>;

}  // namespace tindlewick
