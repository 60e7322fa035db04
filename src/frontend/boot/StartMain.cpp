/*
 * Takes the game from its boot settings to the first screens. The constructor reads the settings,
 * and OnStart copies them into the app-wide constants, wipes stored data if asked, starts the
 * managers, watches for failing saves and opens the loading screen. The wipe has to come before
 * the managers, which initialise the stores that it empties. The static helpers for registration
 * stand apart from that run: they fill in a player without a game id and take in the reply, and
 * another sends the install postback.
 */
#include "frontend/boot/StartMain.h"

#include "data/player/PlayerData.h"
#include "data/stores/AccountDataManager.h"
#include "data/stores/GameDataBaseManger.h"
#include "engine/Engine.h"
#include "engine/platform/SaveHealth.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoredSettings.h"
#include "framework/SchudleManger.h"
#include "framework/Util.h"
#include "framework/definitions/AppConfigs.h"
#include "framework/definitions/BootSettings.h"
#include "framework/definitions/GameConfig.h"
#include "framework/definitions/ProjectDefine.h"
#include "framework/log/LogManger.h"
#include "framework/managers/FrameManager.h"
#include "framework/managers/PlayerInputManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UITypeDefine.h"
#include "frontend/boot/TempLoadingUICtrl.h"
#include "frontend/overlay/TipUIManagerCtrl.h"
#include "helpers/JsonHelper.h"
#include "helpers/messages/MessageItem.h"
#include "services/ads/AdsSuperManager.h"
#include "services/bridge/SDKManager.h"
#include "services/common/PCF.h"
#include "services/social/FacebookManager.h"
#include "tables/TableDataMannager.h"

namespace tindlewick {
namespace {

// Shorter than the two seconds that the loading screen stays at the least, so the level map opens
// while that screen is still up.
constexpr float kLevelMapDelay = 0.5f;
constexpr char kNotSavedTitle[] = "NOT SAVED";
constexpr char kNotSaved[] = "Your progress cannot be saved on this device just now. The game keeps trying.";
constexpr int kNameDigits = 6;

/// Both are the names of folders that hold players' data.
constexpr const char* kAccountUser = "gust";
constexpr const char* kDatabaseUser = "guest";

using BootSettings::Choice;
using BootSettings::Switch;

}  // namespace

StartMain::StartMain()
    : serverIp(Choice<ServerIP>("serverIp")),
      channel(Choice<GameChannel>("channel")),
      logLevel(Choice<MyLogLevel>("logLevel")),
      isClearnData(Switch("isClearnData")),
      isOpenLevel(Switch("isOpenLevel")),
      debugMode(Switch("debugMode")),
      isBundleModel(Switch("isBundleModel")),
      isUpdateModel(Switch("isUpdateModel")),
      isOpenHeartBet(Switch("isOpenHeartBet")) {}

void StartMain::OnStart() {
  Configure();
  Engine& engine = Engine::I();
  // Done before InitManager initialises the two stores. The stored settings hold the table of
  // finished guides too, so the tutorial starts afresh.
  if (isClearnData) {
    engine.Stored().DeleteAll();
    GameDataBaseManger::I().Clearn();
    AccountDataManager::Clearn();
  }
  if (engine.IsMobile()) {
    engine.targetFrameRate = AppConst::GameFrameRate;
    engine.KeepScreenAwake(true);
  }
  engine.runInBackground = true;

  InitData();
  InitManager();
  // Bound to the component, so that a save that holds at the quit, once the screens are gone, tells nobody.
  SaveHealth::OnChange().Add(this, [](bool failing) { TellOfSaving(failing); });
  // A failure that began while the managers were starting came before the subscription, so it is
  // asked for here.
  if (SaveHealth::IsFailing()) TellOfSaving(true);
  PCF::DeleteTimeOutFile(ProjectDefine::HeadPicLocalCacheDir(), ProjectDefine::minuteTimeSpan);
  StartGame();
}

// The dialog explains once; the notice stays while saves fail, and tells for a while that they hold again.
void StartMain::TellOfSaving(bool failing) {
  TipUIManagerCtrl& tips = TipUIManagerCtrl::I();
  if (failing) {
    tips.ShowErrorTip(kNotSaved, {}, kNotSavedTitle);
  } else {
    // The title alone tells which tip to close, so it must be the one that opened it.
    tips.CloseErrorTip(kNotSavedTitle);
  }
  tips.ShowSaveNotice(failing);
}

void StartMain::Configure() const {
  AppConst::UseServer(serverIp);
  AppConst::Channel = channel;
  AppConst::DebugMode = debugMode;
  AppConst::BundleMode = isBundleModel;
  AppConst::UpdateMode = isUpdateModel;
  AppConst::IsClearnData = isClearnData;
  AppConfigs::IsOpenLevel = isOpenLevel;
  AppConfigs::logLevel = logLevel;
  AppConfigs::OpenHeartBet = isOpenHeartBet;
}

void StartMain::InitData() const {
  // Subtracting the two converted points cancels the node's position and leaves the world length
  // of one local unit: at x = 5 with a scale of 0.01, 5.01 - 5 gives 0.01. The absolute value
  // below drops the sign of a mirrored axis.
  const Vec2 unit = GetNode()->ToWorld(Vec2(1)) - GetNode()->ToWorld(Vec2(0));
  ProjectDefine::localToWorldRate = {std::abs(unit.x), std::abs(unit.y), 1};
}

void StartMain::InitManager() const {
  FacebookManager::I().Init();
  LogManger::I().Init(Engine::I().IsMobile(), logLevel);
  AccountDataManager::Init(kAccountUser);
  GameDataBaseManger::I().Init(kDatabaseUser);
  SDKManager::I().Init();
  AdsSuperManager::I().Init();
  FrameManager::I().Init();
  PlayerInputManager::I().Init();
  InitTableDataManager();
}

void StartMain::InitTableDataManager() {
  const std::optional<std::string> config = ResourceManager::I().LoadAsset<TextAsset>(ProjectDefine::ExcelTableConfig);
  // Without the config no table is set up, and the start goes on.
  if (!config) return;
  TableDataMannager::I().InitConfig(*config, [](const std::string& excelName) {
    return ResourceManager::I().LoadAsset<TextAsset>(ProjectDefine::ExcelTableConfig.abName, excelName);
  });
}

void StartMain::StartGame() {
  UIManager::I().OpenUI<TempLoadingUICtrl>(UITypeDefine::LoadingUI);
  SchudleManger::I().Schudle([] { UIManager::I().OpenUI(UITypeDefine::VPLevelMapUI); }, kLevelMapDelay);
}

void StartMain::CheckNeedSendAdsTrack() {
  if (!PCF::CheckNeedSendInstallTrack()) return;
  // The listener is added before the request, so an answer that comes at once still finds it.
  SDKManager::I().AddEvent(SDKManager::kAdIdTag, [](int code, const std::string& advertisingId) {
    if (code == SDKManager::kSuccess) PCF::SendInstallTrack(advertisingId);
  });
  SDKManager::I().GetDevicedAdId();
}

void StartMain::Register() {
  // Safe to repeat while the id is still empty: InitPlayer fills only empty fields, so a name or
  // picture already given stays.
  if (PlayerData::r().GameId.empty()) InitPlayer();
}

void StartMain::InitPlayer() {
  if (PlayerData::r().Name.empty()) PlayerData::w().Name = RandomName();
  if (PlayerData::r().HeadPic.empty()) PlayerData::w().HeadPic = RandomHeadPic();
}

std::string StartMain::RandomName() {
  std::string name = "G_";
  // Digits are joined as text, so leading zeros stay: 0, 0, 4, 2, 1, 7 make G_004217.
  for (int i = 0; i < kNameDigits; ++i) name += std::to_string(RandomHelper::Random(0, 10));
  return name;
}

std::string StartMain::RandomHeadPic() {
  return ProjectDefine::localHeadPic + std::to_string(RandomHelper::Random(1, GameConfig::localHeadpicCount + 1));
}

void StartMain::OnRegiserCallback(bool ok, const std::string& reply) {
  using Field = std::optional<std::string>;
  if (!ok) return;
  try {
    // Decoded before the player is opened for writing, so a malformed reply changes nothing and is
    // only logged.
    const auto answer = JsonHelper::DecodeJosn<MessageItem<Field, Field, Field>>(reply);
    if (answer.SC != MessageItem<>::kSuccess) return;
    PlayerData& player = PlayerData::w();
    // A reply without A leaves the id empty, which Register takes as a player still without one.
    player.GameId = answer.A.value_or("");
    player.InviteCode = answer.B;
    player.FromPeople = answer.C;
  } catch (const JsonError& error) {
    Util::LogException(error);
  }
}

}  // namespace tindlewick
