#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// Keeps the node of the social network's ads across scenes.
class FBAdsHelper : public Component {
 protected:
  void OnStart() override { GetNode()->KeepAcrossScenes(); }
};

}  // namespace tindlewick
