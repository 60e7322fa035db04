#pragma once

#include <string>

#include "engine/draw/Camera.h"
#include "services/platform/SharedEvent.h"

namespace tindlewick {

/// Tells when the screen turns. A square screen keeps the orientation that it had.
class DeviceOrientation : public Component {
 public:
  static constexpr const char* Portrait = "portrait";
  static constexpr const char* Landscape = "landscape";

  /// Empty until the first frame, which therefore always tells.
  std::string currentOrientation;
  /// Raised before `currentOrientation` changes.
  SharedEvent<const std::string&> OrientationChangedEvent;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Handle<Camera> cam;
};

}  // namespace tindlewick
