/*
 * Asks for consent before it lets the caller go on, and remembers the answer in the stored
 * settings. Show answers at once when consent is stored; otherwise it instantiates the gate and
 * leaves the callback there until Accept is tapped. Accepting stores the consent, plays the panel
 * out and, after a delay, runs the callback and destroys the gate. The callback gets no false: the
 * close button quits the game.
 */
#include "frontend/popups/WelcomeUICtrl.h"

#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoredSettings.h"
#include "engine/ui/Groups.h"
#include "framework/SchudleManger.h"
#include "frontend/common/PanelLinks.h"
#include "frontend/common/PopupUICtrl.h"
#include "services/bridge/SDKManager.h"
#include "widgets/animation/AnimationExtent.h"

namespace tindlewick {
namespace {

constexpr std::string_view kAcceptedKey = "isAcceptPrivateKey";

void OpenMakersPage(const char* path) { PanelLinks::Open(Engine::I().GetSettings().Text("links.website") + path); }

}  // namespace

void WelcomeUICtrl::Show(Node* parent, Delegate<void(bool)> callback) {
  if (isAcceptPrivate()) return callback(true);
  const Node* const gate = Engine::I().Resources().LoadTemplate(resPath);
  if (!gate) throw std::runtime_error(std::string(resPath) + " is missing");
  gate->Instantiate(parent)->Require<WelcomeUICtrl>()->onfinish = std::move(callback);
}

// Any stored number but 1 counts as not accepted.
bool WelcomeUICtrl::isAcceptPrivate() { return Engine::I().Stored().GetInt(kAcceptedKey) == 1; }

void WelcomeUICtrl::SetAcceptPrivate(bool isAccepted) {
  Engine::I().Stored().SetInt(kAcceptedKey, isAccepted ? 1 : 0);
  Engine::I().Stored().Save();
}

void WelcomeUICtrl::InitUIEvent() {
  content->Require<Button>("Accept")->onClick.Add(this, &WelcomeUICtrl::OnClickAccept);
  content->Require<Button>("Terms")->onClick.Add(OnClickTerms);
  content->Require<Button>("privacy")->onClick.Add(OnClickPrivacy);
  content->Require<Button>("Close")->onClick.Add(OnCloseUI);
}

void WelcomeUICtrl::OnStart() { WelcomeUI::AnimationExtent::OrderPlay(content->Get<Animation>()); }

void WelcomeUICtrl::OnClickAccept() {
  // A second tap while the panel closes would schedule finish again, so taps are shut off first.
  content->GetOrAdd<CanvasGroup>()->blocksRaycasts = false;
  WelcomeUI::AnimationExtent::ReserverPlay(content->Get<Animation>());
  // Stored before the delay, so the consent is kept even if the game ends before finish runs.
  SetAcceptPrivate(true);
  const auto finish = [this] {
    onfinish(true);
    GetNode()->Destroy();
  };
  SchudleManger::I().Schudle({this, finish}, kPopupCloseSeconds);
}

void WelcomeUICtrl::OnClickTerms() { OpenMakersPage("/web/term/terms.html"); }

void WelcomeUICtrl::OnClickPrivacy() { OpenMakersPage("/web/term/privacy.html"); }

void WelcomeUICtrl::OnCloseUI() { SDKManager::I().QuitGame(); }

}  // namespace tindlewick
