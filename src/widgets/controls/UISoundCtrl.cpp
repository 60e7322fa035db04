/*
 * Walks the subtree after a delay and adds sound listeners to its buttons and toggles. Background
 * music is started in OnStart and stopped in OnDestroy, each behind its own flag.
 */
#include "widgets/controls/UISoundCtrl.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/SchudleManger.h"
#include "framework/definitions/ProjectDefine.h"
#include "framework/extensions/EngineExtention.h"
#include "framework/sound/SoundManager.h"

namespace tindlewick {

void UISoundCtrl::Init(Node* go) {
  // The starting node carries this very control, so it must not count as a nested one; any other
  // node with a UISoundCtrl is left, with all below it, to that control.
  if (!go || (go != GetNode() && go->Get<UISoundCtrl>())) return;
  // Returns before the children are visited, so an exception covers its whole subtree.
  if (std::ranges::any_of(exceptObjs, [go](const Node* excepted) { return excepted == go; })) return;
  // The click may destroy the screen before this listener's turn, and should sound all the same.
  if (Button* button = go->Get<Button>()) button->onClick.Add([name = buttonSound] { PlaySound(name); });
  if (Toggle* toggle = go->Get<Toggle>()) toggle->onValueChanged.Add(this, &UISoundCtrl::OnToggle);
  for (Node* child : go->Children()) Init(child);
}

void UISoundCtrl::PlaySound(const std::string& name, bool isLoop, bool isStop) {
  SoundManager::I().PlaySound(ProjectDefine::SoundPath + name, isLoop, isStop);
}

void UISoundCtrl::OnStart() {
  if (isAutoInit) SchudleManger::I().Schudle({this, [this] { Init(GetNode()); }}, delayInit);
  if (playCloseSound) EngineExtention::AddWillCloseCallback(GetNode(), [](Node*) {});
  if (backgroundSound.empty() || !isAutoPlayBackGroundSound) return;
  // Comes before the new music, which would otherwise be caught by it too.
  SoundManager::I().OprationMusics(false, true);
  PlaySound(backgroundSound, true);
}

void UISoundCtrl::OnDestroy() {
  if (!backgroundSound.empty() && isAutoStopBackGroundSound) PlaySound(backgroundSound, true, true);
}

void UISoundCtrl::OnToggle(bool isOn) {
  if (isOn || !toggleIsOnlyOn) PlaySound(toggleSound);
}

}  // namespace tindlewick
