#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// Each is named like its template in the overlay.
BOOST_DEFINE_ENUM_CLASS(FlyObjType, None, Coin, Diamon, Xp, Power)

/// A stream of objects that fly, one after another, between two points of the world.
struct MultipleFlyData {
  using ObjectCallback = Delegate<void(int index, Node* object)>;

  /// What flies; without it, the overlay's template for `flyType`.
  Handle<Node> flyTemplate;
  FlyObjType flyType = FlyObjType::None;
  int count = 1;
  int maxCount = 7;
  /// Seconds of each flight, and between two starts.
  float time = 1;
  float interval = 0.2f;
  Vec2 startPos{0};
  Vec2 endPos{0};
  bool isDestroy = true;
  ObjectCallback perStart;
  ObjectCallback perFinish;
  Action finish;
};

}  // namespace tindlewick
