#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// Shows its node only in the builds for which it is meant.
class PlatformGOActivation : public Component {
 public:
  bool showOnAndroid = false;

 protected:
  void OnCreate() override { GetNode()->SetActive(showOnAndroid); }

  TEMPLATE_FIELDS(PlatformGOActivation, Component, showOnAndroid)
};

}  // namespace tindlewick
