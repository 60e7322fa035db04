/*
 * Runs the machine menu: on start it builds a tile for each machine in both the single-hand and
 * the multi-hand tab, then opens the tab viewed last. A chosen machine goes through StartGame,
 * which leaves its paytable in a static field of the table and loads the scene that
 * GameCore::multiHands calls for. Popups, logins and the offerwall get UpdateCash or a callback
 * that runs it on success, so the balance text follows what they change. Each frame refreshes the
 * gift and offer countdowns and runs the timer for offerwall credits.
 */
#include "scenes/menus/ModeSelection.h"

#include <algorithm>
#include <vector>

#include "engine/scene/World.h"
#include "engine/templates/Bindings.h"

#include "data/CoinBalance.h"
#include "data/PlayerPrefKeys.h"
#include "data/cloud/PlayFabHandler.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "framework/extensions/NumberExtention.h"
#include "poker/PokerCF.h"
#include "rulebook/paytables/Paytables.h"
#include "scenes/SceneSound.h"
#include "scenes/Scenes.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "scenes/menus/ModeSelectionButton.h"
#include "scenes/offers/CoinGift.h"
#include "scenes/offers/Countdown.h"
#include "scenes/offers/PackHandler.h"
#include "scenes/popups/UINoticePopup.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/platform/MGF.h"

namespace tindlewick {
namespace {

constexpr char kReminderTitle[] = "Tindlewick";
// Seconds from the start to the first check for offerwall credits; the later ones use the longer
// period below.
constexpr float kFirstOfferwallCheck = 1;
constexpr float kOfferwallCheckPeriod = 30;
/// The tracker link waits this many frames, so that the tap's sound is heard first.
constexpr int kLinkDelayFrames = 5;
/// The tile picture of a machine that has no level on the panel game's map.
constexpr int kLevelOfNoLevel = 40;
/// Those of the tiles that lead elsewhere than to a machine.
constexpr char kSpecialTiles[] = "VideoPoker/Sprite/LevelMap/Special";

int TileLevel(std::string_view className) {
  const auto found = std::ranges::find(PokerCF::UsedLevelIds, className);
  return found == PokerCF::UsedLevelIds.end() ? kLevelOfNoLevel
                                              : static_cast<int>(found - PokerCF::UsedLevelIds.begin()) + 1;
}

// The address is taken by value because the routine goes on after its caller has returned; a
// reference to the caller's temporary would dangle by the time the link opens.
Routine OpenURLWithDelay(std::string address) {
  for (int frame = 0; frame < kLinkDelayFrames; ++frame) co_await NextFrame();
  SceneLinks::Open(address);
}
// The id ties a scheduled reminder to its later cancelling, so it must be unique and stay the same
// between runs. The delay is in seconds.
struct Reminder {
  int id;
  int delay;
  const char* text;
};
// The delays are 1, 2, 3, 7, 14, 21 and 28 days: 604'800 is 7 * 86'400.
constexpr Reminder kReturnReminders[] = {
    {1, 86'400, "Come back and play the best Video Poker game on mobile!"},
    {2, 172'800, "Don’t miss out on your free coin bonus!"},
    {3, 259'200, "39 video poker machines - check 'em out!"},
    {4, 604'800, "Your FREE GIFT is ready! Get it before it expires!"},
    {5, 1'209'600, "Jacks or Better, Bonus Poker, and other favorites. Come join!"},
    {6, 1'814'400, "Haven't seen you in a while at Tindlewick. Get back in the game!"},
    {7, 2'419'200, "Last chance: come back now and redeem your free bonus!"},
};

/// The soonest end of a running offer, or 0 when none runs.
int SoonestOfferEnd() {
  // Zero doubles as "none found yet", so the first running offer is taken whatever its length.
  // Remaining times of 0, 500 and 200 give 500 and then 200.
  int soonest = 0;
  for (const PackHandler::Pack& pack : PackHandler::kPacks) {
    const int remaining = PackHandler::GetRemainingSeconds(pack.key);
    if (remaining > 0 && (soonest == 0 || remaining < soonest)) soonest = remaining;
  }
  return soonest;
}

}  // namespace

void ModeSelection::SetLocalNotifications() {
  // Any stored value but 1 returns before the cancelling too, so the schedule stays as it is.
  if (Engine::I().Stored().GetInt(PlayerPrefKeys::ShowNotifications) != 1) return;
  for (const Reminder& reminder : kReturnReminders) MGF::notifications.CancelNotification(reminder.id);
  for (const Reminder& reminder : kReturnReminders) {
    MGF::notifications.ScheduleNotification(kReminderTitle, reminder.text, reminder.id, reminder.delay);
  }
}

// Each machine adds two tile pictures, one for each tab. Machines without a level share a picture
// number, so the list can name the same picture more than once.
std::vector<Sprite> ModeSelection::SoonSeen() {
  std::vector<Sprite> sprites = Engine::I().Resources().LoadSprites(kSpecialTiles);
  for (const std::string_view name : Paytables::ClassNames()) {
    for (const VPGameModel model : {VPGameModel::Single, VPGameModel::Multi}) {
      sprites.push_back(PokerCF::LoadLevelMapSprite(model, TileLevel(name)));
    }
  }
  std::ranges::move(PokerCF::CardFaces(), std::back_inserter(sprites));
  sprites.push_back(PokerCF::LoadPokerBack(1));
  return sprites;
}

// The bindings are checked before anything uses a handle. The paytables are loaded under the same
// names that the tiles get, so a tile's modeID finds its entry in StartGame. The tab is chosen
// after the tiles are built, and the multi-hand area is closed last, so the menu opens without it.
void ModeSelection::OnStart() {
  RequireBindings(*this);
  _instance = this;
  Engine::I().PrepareSheets(SoonSeen(), *GetNode());
  Engine::I().targetFrameRate = 60;
  SetLocalNotifications();
  CoinBalance::Get();
  // Put away without the options' own upload on closing: the screen uploads once below.
  optionsPopup->GetNode()->SetActive(false);
  shopPopup->Hide();
  UpdateLoginState();
  UpdateCash();
  for (const std::string_view name : Paytables::ClassNames()) paytables.emplace(name, Paytables::Create(name));
  BuildTiles(modulesHolderSingle, singleTilePrototype, true);
  BuildTiles(modulesHolderMulti, multiTilePrototype, false);
  offerwallHander->SetUpdateCashAction({this, &ModeSelection::UpdateCash});
  checkOfferwallCreditsTimer = kFirstOfferwallCheck;
  // There may be no cloud handler, in which case the menu opens without an upload.
  if (PlayFabHandler* cloud = PlayFabHandler::instance()) cloud->SaveDataToCloud();
  // Any value but 0 opens the multi-hand tab; ShowSingleMode and ShowMultiMode store 0 and 1.
  if (Engine::I().Stored().GetInt(PlayerPrefKeys::LastViewedMode) != 0) {
    ShowMultiMode();
  } else {
    ShowSingleMode();
  }
  HideMultiButtonArea();
}

// Copies the prototype once for each machine and gives the copy's button what it needs to start
// the game: the class name as modeID, and which tab it belongs to.
void ModeSelection::BuildTiles(Node* holder, const Node* prototype, bool singleMode) {
  // A holder that scrolls keeps its tiles in its "Content".
  if (Node* content = holder->Find("Content")) holder = content;
  // The tiles that the scene places there lead elsewhere than to a machine, and follow the machines.
  const std::vector<Node*> placed = holder->Children();
  for (const std::string_view name : Paytables::ClassNames()) {
    Node* tile = prototype->Instantiate(holder);
    tile->name = std::string(name);
    tile->SetActive(true);
    ModeSelectionButton* button = tile->GetInChildren<ModeSelectionButton>();
    button->modeID = std::string(name);
    button->singleMode = singleMode;
    button->modeLogo->Require<Image>()->sprite =
        PokerCF::LoadLevelMapSprite(singleMode ? VPGameModel::Single : VPGameModel::Multi, TileLevel(name));
  }
  // The list was taken before the copies were added, so only the scene's own tiles move. Sending
  // each to the end in turn keeps their order among themselves.
  for (Node* tile : placed) tile->SetAsLastSibling();
}

// GameCore::multiHands must be set before this call, as it alone decides the table: 0 means the
// single-hand one. The paytable is handed over before the scene is loaded, so it is in place when
// the table starts.
void ModeSelection::StartGame(const std::string& modeID) {
  const std::shared_ptr<const Paytable>& paytable = paytables.at(modeID);
  if (GameCore::multiHands != 0) {
    GameCoreMulti::CurrentPaytable = paytable;
    Scenes::Load(Scenes::kGameMulti);
  } else {
    GameCore::CurrentPaytable = paytable;
    Scenes::Load(Scenes::kGame);
  }
}

// Stores the tab for the next visit. The open tab shows its image and the other tab its button, so
// the one in view cannot be pressed again. OnStart calls this too, which is why the sound is left
// to the button's handler.
void ModeSelection::ShowSingleMode() {
  Engine::I().Stored().SetInt(PlayerPrefKeys::LastViewedMode, 0);
  modulesHolderSingle->SetActive(true);
  tabImageSingle->SetActive(true);
  tabButtonMulti->SetActive(true);
  modulesHolderMulti->SetActive(false);
  tabImageMulti->SetActive(false);
  tabButtonSingle->SetActive(false);
}

// The mirror of ShowSingleMode; a node added to one tab has to be switched in both.
void ModeSelection::ShowMultiMode() {
  Engine::I().Stored().SetInt(PlayerPrefKeys::LastViewedMode, 1);
  modulesHolderMulti->SetActive(true);
  tabImageMulti->SetActive(true);
  tabButtonSingle->SetActive(true);
  modulesHolderSingle->SetActive(false);
  tabImageSingle->SetActive(false);
  tabButtonMulti->SetActive(false);
}

void ModeSelection::SingleModeButtonPressed() {
  SceneSound::Button();
  ShowSingleMode();
}

void ModeSelection::MultiModeButtonPressed() {
  SceneSound::Button();
  ShowMultiMode();
}

void ModeSelection::OpenShop() { shopPopup->Show({this, &ModeSelection::UpdateCash}); }

void ModeSelection::BuyCoinsPressed() {
  SceneSound::Button();
  MGF::analytics.TrackEvent(AnalyticsHandlerAdjust::ADD_COINS_BUTTON_GAMES_PAGE);
  OpenShop();
}

void ModeSelection::GetFreeCoinsPressed() {
  SceneSound::Button();
  OpenShop();
}

void ModeSelection::CollectCoinsPressed() {
  SceneSound::Button();
  OpenShop();
}

// The options get two callbacks, one for the balance and one for the login buttons, so that the
// menu behind them can follow either change.
void ModeSelection::OptionsPressed() {
  SceneSound::Button();
  optionsPopup->Show({this, &ModeSelection::UpdateCash}, {this, &ModeSelection::UpdateLoginState});
}

void ModeSelection::OpenMoreGames() {
  MGF::analytics.TrackEvent(AnalyticsHandlerAdjust::MORE_GAMES_MODULE_CLICKED);
  offerwallHander->ShowOfferwall();
}

void ModeSelection::OpenSdURL() {
  MGF::analytics.TrackEvent(AnalyticsHandlerAdjust::SD_MODULE_CLICKED);
  // Started as a routine, so the handler returns at once and the link opens five frames later.
  StartRoutine(OpenURLWithDelay(Engine::I().GetSettings().Text("links.sdTracker")));
}

void ModeSelection::ShowMultiButtonArea() { multiButtonArea->SetActive(true); }
void ModeSelection::HideMultiButtonArea() { multiButtonArea->SetActive(false); }

void ModeSelection::HideButtonMultiMenuPressed() {
  HideMultiButtonArea();
  // No tile equals null, so this closes the menu of every tile that has one.
  HideOtherMultiMenus(nullptr);
}

// Pass the tile whose menu is opening to spare it. Tiles without a multiSelectionHolder have no
// menu to hide and are skipped.
void ModeSelection::HideOtherMultiMenus(const ModeSelectionButton* open) {
  for (ModeSelectionButton* tile : World::I().FindComponents<ModeSelectionButton>(true)) {
    if (tile != open && tile->multiSelectionHolder) tile->HideMultiMenu();
  }
}

// A missing cloud handler counts as logged out. Exactly one of the login and invite buttons shows,
// and the tooltip is only ever hidden here.
void ModeSelection::UpdateLoginState() {
  if (Engine::I().Stored().GetInt(PlayerPrefKeys::HasReceivedLoginCoins) == 1) FB_Tooltip->SetActive(false);
  const PlayFabHandler* cloud = PlayFabHandler::instance();
  const bool loggedIn = cloud && cloud->isLoggedIn;
  facebookLoginButton->SetActive(!loggedIn);
  inviteButton->SetActive(loggedIn);
}

void ModeSelection::FacebookLoginButtonPressed() {
  SceneSound::Button();
  if (PlayFabHandler* cloud = PlayFabHandler::instance()) {
    cloud->LoginWithFacebook({this, &ModeSelection::FBLoginCallback});
  } else {
    // Without a cloud handler the press ends like a failed login, so the player still gets the
    // notice.
    FBLoginCallback(false);
  }
}

// Sets the buttons from the result it is given instead of asking the cloud handler, so it also
// works when there is none.
void ModeSelection::FBLoginCallback(bool success) {
  if (success) {
    FB_Tooltip->SetActive(false);
    UpdateCash();
  }
  facebookLoginButton->SetActive(!success);
  inviteButton->SetActive(success);
  if (!success) UINoticePopup::TellLoginFailed();
}

void ModeSelection::AddFriendsPressed() {
  SceneSound::Button();
  PlayFabHandler* cloud = PlayFabHandler::instance();
  if (cloud && !cloud->isLoggedIn) cloud->LoginWithFacebook({this, &ModeSelection::OnLoginComplete});
}

void ModeSelection::OnLoginComplete(bool success) {
  if (success) UpdateCash();
}

// Silences the music by its factor, which OnInterstitialAdClosed puts back to 1. Both leave it
// alone unless the stored ambient setting is 1.
void ModeSelection::ShowAd() {
  if (Engine::I().Stored().GetInt(PlayerPrefKeys::IsAmbientOn) == 1) SceneSound::SetMusicFactor(0);
}

void ModeSelection::OnInterstitialAdClosed() {
  if (Engine::I().Stored().GetInt(PlayerPrefKeys::IsAmbientOn) == 1) SceneSound::SetMusicFactor(1);
  // Unlike StartGame, this sets no paytable: the table gets the one that was set before the ad.
  if (loadGameAfterAd) Scenes::Load(GameCore::multiHands != 0 ? Scenes::kGameMulti : Scenes::kGame);
}

void ModeSelection::UpdateCash() { cashText->text = NumberExtention::ToCurrencyStr(CoinBalance::Get()); }

void ModeSelection::OnUpdate() {
  checkOfferwallCreditsTimer -= Time::Delta();
  if (checkOfferwallCreditsTimer <= 0) {
    // Set to the full period instead of adding to what is left, so a very long frame causes one
    // check and not several in a row.
    checkOfferwallCreditsTimer = kOfferwallCheckPeriod;
    offerwallHander->CheckForCredits();
  }
  // At 0 seconds the countdown gives way to the invitation to collect, with the size of the gift.
  const int giftLeft = CoinGift::GetInstance().GetRemainingSeconds();
  bonusButtonText->text = giftLeft > 0 ? "NEXT BONUS:\n" + Countdown(giftLeft)
                                       : "COLLECT\n" + std::to_string(CoinGift::coinsPerGift) + " COINS";
  const int offerLeft = SoonestOfferEnd();
  // Checked every frame, so the button goes as soon as the last offer runs out. With two offers
  // running, the countdown is that of the one ending first, then moves on to the other.
  specialOfferButton->SetActive(offerLeft > 0);
  if (offerLeft > 0) specialOfferButtonText->text = "SPECIAL OFFER\n" + Countdown(offerLeft);
}

}  // namespace tindlewick
