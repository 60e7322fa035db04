/*
 * Queues the greeting of the level map and starts it half a second after the loading screen has
 * ended, or after the map's own start when loading ended earlier in the run. The greeting is
 * either the rating popup or the welcome gate, and answering or closing it runs the next task in
 * the queue. The back key is hooked up in the same step as the greeting and unhooked when the map
 * goes.
 */
#include "frontend/lobby/LevelMapCommonLogic.h"

#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/definitions/ProjectMessage.h"
#include "framework/extensions/EngineExtention.h"
#include "framework/managers/PlayerInputManager.h"
#include "framework/screens/UIManager.h"
#include "frontend/lobby/VPLevelMapUICtrl.h"
#include "frontend/popups/QuitUICtrl.h"
#include "frontend/popups/RateGameUICtrl.h"
#include "frontend/popups/WelcomeUICtrl.h"
#include "services/bridge/SDKManager.h"
#include "services/common/PCF.h"

namespace tindlewick {
namespace {

constexpr float kGreetingDelay = 0.5f;
constexpr TimeSpan kAgeToAskForRating = std::chrono::hours(72);
constexpr int kDrawsToAskForRating = 200;

void RunNextTask() { PCF::ExeTask(LevelMapCommonLogic::LevelMapTask); }

bool IsRatingDue() {
  // All three conditions must hold: a player with 80 hours since the install but only 150 deals is
  // not asked yet.
  return PlayerGD::r().GameRateSate == RateGameUICtrl::kNotAnswered &&
         PlayerGD::InstallTimeSpan() >= kAgeToAskForRating && PlayerGOD::r().DealTimes >= kDrawsToAskForRating;
}

void AskForRating() {
  UIManager::I().OpenUI(UITypeDefine::GameRateUI,
                        [](Node* popup) { EngineExtention::AddCloseCallback(popup, [](Node*) { RunNextTask(); }); });
}

}  // namespace

HandlerTable<LevelMapCommonLogic> LevelMapCommonLogic::Handlers() {
  return {{&LevelMapCommonLogic::OnLoadingShowFinish, ProjectMessage::LoadingShowFinish}};
}

void LevelMapCommonLogic::OnStart() {
  MessageManger::I().AddEvent(this);
  // The queue must be filled before Begin, whose delayed call takes the first task from it.
  LineUpTasks();
  if (!isShowLoading) Begin();
}

void LevelMapCommonLogic::OnDestroy() {
  MessageManger::I().RemoveEvent(this);
  PlayerInputManager::I().onAnglePress.Remove(this, &LevelMapCommonLogic::ShowQuit);
}

void LevelMapCommonLogic::LineUpTasks() {
  // The player may have picked a machine before the greeting, and so the map may be gone.
  const auto showGate = [map = Handle(GetNode()->Require<VPLevelMapUICtrl>())] {
    WelcomeUICtrl::Show(UIManager::UIRoot(), [map](bool) {
      if (map) map->CheckGuide();
      RunNextTask();
    });
  };
  // Decided when the map starts, not when the task runs. On a visit where the rating is due, the
  // gate and the CheckGuide behind it are left out.
  PCF::AddTask(LevelMapTask, IsRatingDue() ? Action(AskForRating) : Action(showGate));
  PCF::AddTask(LevelMapTask, RunNextTask);
}

void LevelMapCommonLogic::OnLoadingShowFinish() {
  // Static, so it stays cleared for the rest of the run: later maps begin in OnStart, and the
  // machine tiles start to accept taps.
  isShowLoading = false;
  Begin();
  ++PlayerGD::w().IntoGameTimes;
}

void LevelMapCommonLogic::Begin() {
  SchudleManger::I().Schudle(RunNextTask, kGreetingDelay);
  PlayerInputManager::I().onAnglePress.Add(this, &LevelMapCommonLogic::ShowQuit);
}

void LevelMapCommonLogic::ShowQuit() {
  // The handler stays attached while other screens are up, so a press made there must be ignored
  // here.
  if (UIManager::I().GetNowUI() != UITypeDefine::VPLevelMapUI) return;
  QuitUICtrl::OpenUI([](bool wantsToQuit) {
    if (wantsToQuit) SDKManager::I().QuitGame();
  });
}

}  // namespace tindlewick
