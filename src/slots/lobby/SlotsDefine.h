#pragma once

#include "framework/resources/GameAsset.h"

namespace tindlewick::SlotsDefine {

/// The pictures of the slots level map's tiles, one for each level number.
inline const std::string LevelMapSpritePath = "Slots/Sprite/LevelMap/";

inline const GameAsset SlotsLevelMapUI{"Slots/Prefab/UI/SlotsLevelMapUI", "SlotsLevelMapUI"};

}  // namespace tindlewick::SlotsDefine
