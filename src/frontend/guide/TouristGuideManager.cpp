/*
 * Keeps the state of each guide in one stored JSON object, keyed by the guide's number as text,
 * and opens only guides not yet finished. The table is read afresh for each query and each change,
 * so nothing is cached here.
 */
#include "frontend/guide/TouristGuideManager.h"

#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "framework/screens/UIManager.h"
#include "frontend/guide/TouristGuideUICtrl.h"
#include "helpers/JsonHelper.h"

namespace tindlewick::TouristGuideManager {
namespace {

constexpr const char* _touristGuidePrefabsPath = "VideoPoker/Prefab/TouristGuide/";
constexpr const char* _touritstGuideDataKey = "touritstGuideData";

/// A stored text that is no JSON object counts as an empty table.
Json ReadTable() {
  try {
    Json table = JsonHelper::DecodeJosn<Json>(Engine::I().Stored().GetString(_touritstGuideDataKey, "{}"));
    return table.is_object() ? table : Json::object();
  } catch (const JsonError&) {
    return Json::object();
  }
}

int StoredState(int index) {
  const Json state = ReadTable().value(std::to_string(index), Json());
  // A missing entry comes back as null and, like one of a wrong type, counts as unfinished.
  return state.is_number_integer() ? state.get<int>() : TouristGuideCode::UnFinishTorist;
}

}  // namespace

void ToristGuide(int index, Component* UIObj) {
  if (GetTouristGuideState(index) == TouristGuideCode::FinishTorist) return;
  const GameAsset asset{_touristGuidePrefabsPath, std::to_string(index)};
  UIManager::I().OpenUI(asset, [=, owner = Handle(UIObj)](Node* view) {
    // The view reads these fields when it starts, to tell its owner and later to close itself.
    TouristGuideUICtrl& guide = *view->Require<TouristGuideUICtrl>();
    guide.myToutistUIAsset = asset;
    guide.touristGuideUI = owner;
    guide.nowTouristGuideIndex = index;
  });
}

int GetTouristGuideState(int index) {
  // Entry 10000 outranks the guide's own: while it is finished, guide 4 reads as finished even if
  // its entry says -1.
  const bool skipsAll = StoredState(jumpTouristGuideIndex) == TouristGuideCode::FinishTorist;
  return skipsAll ? TouristGuideCode::FinishTorist : StoredState(index);
}

void SetTouristGuideState(int index, int state) {
  // The whole table is read and written back, so the other guides keep their states.
  Json table = ReadTable();
  table[std::to_string(index)] = state;
  Engine::I().Stored().SetString(_touritstGuideDataKey, JsonHelper::ToJson(table));
  Engine::I().Stored().Save();
}

}  // namespace tindlewick::TouristGuideManager
