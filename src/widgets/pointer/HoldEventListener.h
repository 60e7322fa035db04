#pragma once

#include "engine/templates/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace tindlewick {

/// A button that tells a click from a hold. A press raises one of the two, wherever the finger lifts.
class HoldEventListener : public Selectable {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// Seconds.
  float holdTimes = 2;
  BoundEvent<> onClick;
  /// Raised while the finger is still down.
  BoundEvent<> onHold;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool isHanding = false;
  float nowHoldTime = 0;

  TEMPLATE_FIELDS(HoldEventListener, Selectable, holdTimes, onClick, onHold)
};

}  // namespace tindlewick
