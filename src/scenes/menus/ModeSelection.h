#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "rulebook/paytables/Paytable.h"
#include "scenes/popups/ScenePopup.h"
#include "scenes/popups/UIOptionPopup.h"
#include "services/offerwall/OfferwallHandler.h"

namespace tindlewick {

class ModeSelectionButton;

/// The machine picker of the scene-based game (scene "modeSelection"): the balance, the gift and offer buttons with
/// their countdowns, and the return reminders, which every visit moves forward to their full delays.
class ModeSelection : public Component {
 public:
  /// Set by a table when the player leaves it for the menu.
  static inline bool fromGameScreen = false;
  /// The live screen.
  static ModeSelection* instance() { return _instance; }

  /// Cancels the seven return reminders and schedules them again, when the player allows reminders.
  static void SetLocalNotifications();
  /// The tiles of both tabs and the card faces and back: what the menu and the tables are about to show. The start
  /// screen and the menu have their sheets prepared (`Engine::PrepareSheets`), so that neither the menu's first
  /// frame, a change of tab nor a table's first deal waits for one to be decoded.
  static std::vector<Sprite> SoonSeen();
  void UpdateCash();

  /// Hands the machine to its table and leaves for it. A key of no machine throws std::out_of_range.
  void StartGame(const std::string& modeID);
  void ShowSingleMode();
  void ShowMultiMode();
  void SingleModeButtonPressed();
  void MultiModeButtonPressed();
  void OpenShop();
  void BuyCoinsPressed();
  void GetFreeCoinsPressed();
  void CollectCoinsPressed();
  void OptionsPressed();
  void OpenMoreGames();
  void OpenSdURL();
  void ShowMultiButtonArea();
  void HideMultiButtonArea();
  void HideButtonMultiMenuPressed();
  void HideOtherMultiMenus(const ModeSelectionButton* open);
  void UpdateLoginState();
  void FacebookLoginButtonPressed();
  void FBLoginCallback(bool success);
  void AddFriendsPressed();
  void OnLoginComplete(bool success);
  /// Entry points for an interstitial's callbacks.
  void ShowAd();
  void OnInterstitialAdClosed();

  /// The forty machines under their class names.
  std::map<std::string, std::shared_ptr<const Paytable>, std::less<>> paytables;

  Handle<Text> cashText;
  Handle<Text> bonusButtonText;
  Handle<Node> specialOfferButton;
  Handle<Text> specialOfferButtonText;
  Handle<Node> modulesHolderSingle;
  Handle<Node> modulesHolderMulti;
  Handle<Node> tabButtonSingle;
  Handle<Node> tabButtonMulti;
  Handle<Node> tabImageSingle;
  Handle<Node> tabImageMulti;
  Handle<Node> multiButtonArea;
  /// Copied once for each machine into each of the two holders.
  Handle<Node> singleTilePrototype;
  Handle<Node> multiTilePrototype;
  Handle<ScenePopup> shopPopup;
  Handle<UIOptionPopup> optionsPopup;
  Handle<Node> FB_Tooltip;
  Handle<Node> facebookLoginButton;
  Handle<Node> inviteButton;
  Handle<OfferwallHandler> offerwallHander;
  bool loadGameAfterAd = false;
  float checkOfferwallCreditsTimer = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static inline Handle<ModeSelection> _instance;

  void BuildTiles(Node* holder, const Node* prototype, bool singleMode);

  TEMPLATE_FIELDS(ModeSelection, Component, cashText, bonusButtonText, specialOfferButton, specialOfferButtonText,
                  modulesHolderSingle, modulesHolderMulti, tabButtonSingle, tabButtonMulti, tabImageSingle,
                  tabImageMulti, multiButtonArea, singleTilePrototype, multiTilePrototype, shopPopup, optionsPopup,
                  offerwallHander, FB_Tooltip, facebookLoginButton, inviteButton, loadGameAfterAd,
                  FacebookLoginButtonPressed, AddFriendsPressed, SingleModeButtonPressed, MultiModeButtonPressed,
                  BuyCoinsPressed, GetFreeCoinsPressed, CollectCoinsPressed, OptionsPressed, HideButtonMultiMenuPressed)
};

}  // namespace tindlewick
