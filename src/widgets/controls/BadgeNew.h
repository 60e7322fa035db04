#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// A "new" badge, which starts hidden.
class BadgeNew : public Component {
 protected:
  void OnStart() override { GetNode()->SetActive(false); }
};

}  // namespace tindlewick
