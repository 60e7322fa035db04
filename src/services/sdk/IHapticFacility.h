/*
 * Reports haptic support, which HapticFeedbackController::IsSupported passes on unchanged.
 */
#pragma once

namespace tindlewick {
class IHapticFacility {
 public:
  virtual ~IHapticFacility() = default;

  virtual bool IsSupported() const = 0;
};

}  // namespace tindlewick
