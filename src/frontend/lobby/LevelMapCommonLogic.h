#pragma once

#include "engine/scene/Component.h"
#include "helpers/messages/HandlerTable.h"

namespace tindlewick {

/// Greets the player on the level map, with the rate popup when it is due and otherwise with the terms gate and the
/// tutorial, and turns the back key there into the quit question.
class LevelMapCommonLogic : public Component {
 public:
  /// The key of its task queue.
  static inline const std::string LevelMapTask = "LevelMapTask";

  static HandlerTable<LevelMapCommonLogic> Handlers();
  /// The loading screen of this run has not yet been heard to end.
  static bool IsShowLoading() { return isShowLoading; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void LineUpTasks();
  void OnLoadingShowFinish();
  void Begin();
  void ShowQuit();

  /// Until the loading screen has ended, once in a run.
  static inline bool isShowLoading = true;
};

}  // namespace tindlewick
