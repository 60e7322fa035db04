/*
 * Offers a rewarded video and icons for listed apps that are not installed. OnUpdate polls until
 * an ad is ready and then switches the video button on; a press switches it off, and polling later
 * resumes under a time limit. A press on an icon opens a link and raises a flag, which the next
 * gain of focus spends on a fresh look at the installs.
 */
#include "frontend/popups/AdEarnUICtrl.h"

#include "framework/SchudleManger.h"
#include "frontend/common/PanelLinks.h"
#include "frontend/common/Rewards.h"
#include "services/ads/AdsSuperManager.h"
#include "services/common/PCF.h"
#include "services/promotion/AppInstallManager.h"

namespace tindlewick {
namespace {

constexpr float kReturnDelay = 0.5f;
constexpr float kVideoTimeOut = 6;

bool HasVideo() { return AdsSuperManager::I().VideoAdIsLoadOk(); }

}  // namespace

void AdEarnUICtrl::OnStart() {
  for (const Node* icon : installIconList->Children()) {
    icon->Require<Button>()->onClick.Add(this, [this, index = icon->SiblingIndex()] { OnClickAppIcon(index); });
  }
  if (!HasVideo()) AdsSuperManager::I().LoadVideoAD();
  InitUI();
}

void AdEarnUICtrl::OnUpdate() {
  if (!isCheckVideo || !HasVideo()) return;
  isCheckVideo = false;
  InitWatchVdioButton(true);
}

void AdEarnUICtrl::OnFocus(bool hasFocus) {
  // The exchange runs only when focus is gained, so losing focus on the way out leaves the flag
  // up.
  if (!hasFocus || !std::exchange(needCheckAppReward, false)) return;
  const auto lookAgain = [this] {
    PCF::CheckInstall();
    InitIcons();
  };
  SchudleManger::I().Schudle({this, lookAgain}, kReturnDelay);
}

void AdEarnUICtrl::OnWatchAdClick() {
  Rewards::PlayVideo();
  InitWatchVdioButton(false);
  Rewards::LoadVideoLater({this, &AdEarnUICtrl::AwaitNextVideo});
}

void AdEarnUICtrl::InitUI() {
  PCF::CheckInstall();
  InitIcons();
  InitWatchVdioButton(HasVideo());
}

void AdEarnUICtrl::InitIcons() {
  const std::vector<AppItem>& apps = AppInstallManager::I().AllItems;
  bool showsAny = false;
  for (Node* icon : installIconList->Children()) {
    const int index = icon->SiblingIndex();
    // Icons pair with apps by position. With two apps, the icon at index 2 fails the first test,
    // which hides it and also guards the lookup.
    icon->SetActive(index < std::ssize(apps) && apps[index].state == AppItemState::NoInstall);
    showsAny |= icon->IsActive();
  }
  noInstall->SetActive(!showsAny);
}

void AdEarnUICtrl::InitWatchVdioButton(bool isOn) const { PCF::UpdateButton(watchAd->GetNode(), isOn); }

void AdEarnUICtrl::AwaitNextVideo() {
  isCheckVideo = true;
  const Action timeOut(this, &AdEarnUICtrl::LoadVideoAdTimeOut);
  // Removing an earlier time-out first gives the new wait its full six seconds.
  SchudleManger::I().UnSchudle(timeOut);
  SchudleManger::I().Schudle(timeOut, kVideoTimeOut);
}

void AdEarnUICtrl::LoadVideoAdTimeOut() {
  isCheckVideo = false;
  // A video that is ready by now keeps its button on.
  if (!HasVideo()) InitWatchVdioButton(false);
}

void AdEarnUICtrl::OnClickAppIcon(int index) {
  needCheckAppReward = true;
  PanelLinks::Open(AppInstallManager::I().AllItems.at(index).downloadUrl);
}

}  // namespace tindlewick
