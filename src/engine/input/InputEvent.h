#pragma once

#include <cstdint>

#include "engine/math/Geometry.h"

namespace tindlewick {

/// Something that the player or the system did, as the window or a test reports it.
struct InputEvent {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    Wheel,
    BackDown,
    BackUp,
    OtherKeyDown,
    Resized,
    FocusGained,
    FocusLost,
    Paused,
    Resumed,
    Quit,
  };

  Kind kind;
  /// A point of the screen, or the new size for Resized.
  Vec2 position{0};
  /// The system's own number for the finger.
  std::int64_t finger = 0;
  Vec2 notches{0};
};

}  // namespace tindlewick
