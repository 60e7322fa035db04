#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tindlewick {

/// Asks the platform for the advertising id at its start.
class AdIDTool : public Component {
 public:
  static inline bool AdIDReady = false;
  static inline bool trackingEnabled = false;
  static inline std::string advertisingId;

 protected:
  void OnStart() override;
};

}  // namespace tindlewick
