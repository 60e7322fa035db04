/*
 * Logs the player in to the cloud service, moves the stored settings to and from the player's
 * record there, and corrects the device's clock by the service's. A successful login fetches the
 * time and the record; `CloudSaveChoice` then keeps the device's data, takes the cloud's or opens
 * the conflict popup. While a conflict is open nothing is uploaded, until one of the two resolve
 * methods ends it. Apart from all this, a signed request sends the player's details to a stats
 * address.
 */
#include "data/cloud/PlayFabHandler.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "data/CoinBalance.h"
#include "data/PlayerPrefKeys.h"
#include "data/StoredTime.h"
#include "data/cloud/CloudSaveChoice.h"
#include "engine/Engine.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpForm.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Time.h"
#include "framework/Util.h"
#include "framework/extensions/NumberExtention.h"
#include "helpers/StringHelper.h"

namespace tindlewick {
namespace {

namespace Keys = PlayerPrefKeys;

constexpr char kConsentKey[] = "PrivacyConsentGiven";
constexpr char kLastTimeSaved[] = "LAST_TIME_SAVED";
constexpr std::int64_t kLoginCoins = 500;
constexpr char kShownDateFormat[] = "MM/dd/yyyy hh:mm tt";
constexpr char kModeSelectionScene[] = "modeSelection";
constexpr char kUnknownDate[] = "unknown";
// Versions come as unsigned 32-bit numbers but are stored as `int`, so each is capped here first.
// A version of 3000000000 is kept as 2147483647, where a bare cast would give -1294967296.
constexpr std::uint32_t kMaxInt = std::numeric_limits<int>::max();
constexpr std::size_t kSigningKeyLength = 10;

/// The settings that the cloud record holds, in its order; the pager ids follow.
constexpr const char* kIntegerKeysBefore[] = {Keys::ShowNotifications,
                                              Keys::NumberOfPlays,
                                              Keys::PlayerHasSeenReviewPrompt,
                                              Keys::NumerOfStarts,
                                              Keys::ShowSessionInterstitial,
                                              Keys::CoinsPerBet,
                                              Keys::TrainerActive,
                                              Keys::NumerOfStarts_1_3,
                                              Keys::GameSpeed,
                                              Keys::IsSoundOn,
                                              Keys::IsAmbientOn,
                                              Keys::PlayerTurnedTrainerOff,
                                              Keys::TrainerTooltipShowCounter,
                                              Keys::HasTrackedNotificationPermission};
// These lists settle only which keys go up and in what order. `TypeOf` picks how each is read,
// from the handler's own type lists, so a key added here but in neither of those would be read as
// an integer.
constexpr const char* kTextKeys[] = {
    Keys::GiftCountdownStartTime, Keys::LastStartupDateTime, Keys::FirstStartupDateTime,   Keys::Coins,
    Keys::starterPackStartDate,   Keys::expertPackStartDate, Keys::highrollerPackStartDate};
constexpr const char* kIntegerKeysAfter[] = {Keys::hasSeenStarterPack, Keys::hasSeenExpertPack, Keys::HapticsDeactive};

ICloudService* Service() { return CloudSdk::I().service.get(); }
bool HasInternet() { return Engine::I().GetDesktop().Network() != Reachability::None; }

std::string Entry(const ICloudService::UserData& result, const std::string& key) {
  const auto found = result.data.find(key);
  return found == result.data.end() ? std::string() : found->second;
}

/// The cloud's balance, when its record has one that is a number.
std::optional<std::int64_t> CloudCoins(const std::vector<std::pair<std::string, std::string>>& entries) {
  for (const auto& [key, value] : entries) {
    if (key == Keys::Coins) return StringHelper::TryParse<std::int64_t>(value);
  }
  return std::nullopt;
}

std::string ShownDate(DateTime time) { return time.ToString(kShownDateFormat); }

}  // namespace

void PlayFabHandler::OnStart() {
  if (conflictPopup.Get()) conflictPopup.Get()->Hide();
  isLoggedIn = false;
  // A login still under way answers by itself, and both of its ends clear the flag; a second one
  // beside it would fetch everything twice.
  if (isLoading) return;
  // Set before `Login`, which fails within the call when there is no service: set afterwards, the
  // flag would stay up and block each later start.
  isLoading = true;
  if (!HasInternet()) {
    waitForInternetConnection = true;
    isLoading = false;
    return SkipLogin();
  }
  Login();
}

void PlayFabHandler::OnUpdate() {
  if (waitForInternetConnection && HasInternet()) waitForInternetConnection = false;
}

// Logins.

void PlayFabHandler::LoginWithFacebook(Delegate<void(bool)> callback) {
  Log::Debug("PlayFab LoginWithFacebook");
  loginFinishedCallback = std::move(callback);
  Login();
}

void PlayFabHandler::Login() {
  ICloudService* service = Service();
  if (!service) return LoginFailed("there is no cloud service in this build");
  service->LoginWithSocialNetwork({this, &PlayFabHandler::LoginSucceeded}, {this, &PlayFabHandler::LoginFailed});
}

void PlayFabHandler::LoginSucceeded(const std::string& playerId) {
  Log::Debug("PlayFab login success: " + playerId);
  isLoading = false;
  isLoggedIn = true;
  playFabID = playerId;
  FetchTime();
  FetchUserData();
  const bool firstLogin = Stored().GetInt(Keys::HasReceivedLoginCoins) == 0;
  // The mark goes to disk with the coins, so that they are given once.
  Stored().SetInt(Keys::HasReceivedLoginCoins, 1);
  // Emptied before it is called, so that one login answers once and a new login begun inside the
  // callback keeps its own.
  auto callback = std::exchange(loginFinishedCallback, nullptr);
  if (!callback) return;
  if (!firstLogin) return callback(true);
  CoinBalance::GrantAndTell(kLoginCoins, [callback] { callback(true); });
}

void PlayFabHandler::LoginFailed(const std::string& errorReport) {
  Log::Debug("PlayFab login failure: " + errorReport);
  isLoading = false;
  // A login with a callback answers that caller alone. Without one, as after `OnStart`, it is the
  // start screen that waits, and it goes on with the device's data.
  if (auto callback = std::exchange(loginFinishedCallback, nullptr)) return callback(false);
  SkipLogin();
}

void PlayFabHandler::SkipLogin() {
  Log::Debug("PlayFab SkipLogin");
  ReportPlayerDataLoaded();
}

void PlayFabHandler::ReportPlayerDataLoaded() {
  IPlayerDataWaiter* waiter = startScreen.Get();
  if (waiter && waiter->IsWaitingForPlayerData()) waiter->PlayerDataLoaded();
}

void PlayFabHandler::LogoutPlayfab() {
  Stored().SetInt(Keys::PlayerLoggedInWithFacebook, 0);
  if (ICloudService* service = Service()) service->ForgetAllCredentials();
  isLoggedIn = false;
}

// Clears only the stored mark: the session at the service and `isLoggedIn` stay as they are.
void PlayFabHandler::LogoutFacebook() { Stored().SetInt(Keys::PlayerLoggedInWithFacebook, 0); }

// The clock.

void PlayFabHandler::FetchTime() {
  ICloudService* service = Service();
  if (!service) return;
  // Raised before the call, so that an answer given within it still lowers the flag. Both answers
  // must do so, or `GetRealTime` would go on returning the device's time.
  isFetchingTime = true;
  service->GetTime({this,
                    [this](DateTime serverUtc) {
                      // Positive when the device's clock runs ahead. With 12:01:30 UTC on the
                      // device and 12:00:00 at the service it is 90, and `GetRealTime` takes those
                      // 90 seconds off the local time.
                      timeOffset = (DateTime::UtcNow() - serverUtc).TotalSeconds();
                      isFetchingTime = false;
                    }},
                   {this, [this](const std::string& errorReport) {
                      Log::Warning("PlayFab time failure: " + errorReport);
                      isFetchingTime = false;
                    }});
}

DateTime PlayFabHandler::GetRealTime() const {
  const DateTime now = DateTime::Now();
  // The largest double counts as no offset at all. A failed fetch leaves an earlier offset in use.
  if (!HasInternet() || isFetchingTime || timeOffset == std::numeric_limits<double>::max()) return now;
  return now - TimeSpan::FromSeconds(timeOffset);
}

void PlayFabHandler::OnGameShown(bool isGameShown) { Time::SetScale(isGameShown ? 1.0f : 0.0f); }

// Uploads.

PlayFabHandler::dataType PlayFabHandler::TypeOf(const std::string& key) const {
  // The string list wins over the float list, and a key in neither is an integer. Upload and
  // download both ask here, so that a value is stored in the type it was read from.
  if (std::ranges::find(dataKeysWithStringType, key) != dataKeysWithStringType.end()) return dataType::String;
  if (std::ranges::find(dataKeysWithFloatType, key) != dataKeysWithFloatType.end()) return dataType::Float;
  return dataType::Integer;
}

std::vector<std::pair<std::string, std::string>> PlayFabHandler::GatherData() const {
  std::vector<std::string> keys{kConsentKey};
  keys.insert(keys.end(), std::begin(kIntegerKeysBefore), std::end(kIntegerKeysBefore));
  keys.insert(keys.end(), std::begin(kTextKeys), std::end(kTextKeys));
  keys.insert(keys.end(), std::begin(kIntegerKeysAfter), std::end(kIntegerKeysAfter));
  for (const int id : scrollRectIDs) keys.push_back(Keys::HorizontalScrollSnap + std::to_string(id));

  std::vector<std::pair<std::string, std::string>> entries;
  for (const std::string& key : keys) {
    switch (TypeOf(key)) {
      case dataType::String: entries.emplace_back(key, Stored().GetString(key)); break;
      case dataType::Float: entries.emplace_back(key, fmt::format("{}", Stored().GetFloat(key))); break;
      case dataType::Integer: entries.emplace_back(key, std::to_string(Stored().GetInt(key))); break;
    }
  }
  return entries;
}

std::string PlayFabHandler::JoinData(const std::vector<std::pair<std::string, std::string>>& entries) const {
  std::string text;
  for (const auto& [key, value] : entries)
    text.append(key).append(dividerKeyValue).append(value).append(dividerDataSet);
  return text;
}

void PlayFabHandler::SaveDataToCloud() {
  // An upload during an open conflict would overwrite the cloud's data before the player has
  // chosen.
  if (!isLoggedIn || hasConflictToResolve) return;
  Log::Debug("PlayFab SaveDataToCloud");
  // One text goes to the device and into the record, so that a later comparison of the two save
  // times finds them 0 seconds apart.
  const std::string savedAt = StoredTime::Format(DateTime::Now());
  Stored().SetString(kLastTimeSaved, savedAt);
  ICloudService* service = Service();
  if (!service || !service->IsLoggedIn()) return;
  service->UpdateUserData(
      {{generalDataKey, JoinData(GatherData())}, {kLastTimeSaved, savedAt}},
      {this,
       [](std::uint32_t version) {
         // The service's new version becomes the device's counter, so that this upload does not
         // look like a newer cloud save when the record is next fetched.
         Stored().SetInt(Keys::LocalSaveFileID, static_cast<int>(std::min<std::uint32_t>(version, kMaxInt)));
         Stored().SetInt(Keys::LocalDataSuccessfullyUploaded, 1);
         Log::Debug("PlayFab Successfully updated user data");
       }},
      {this, [](const std::string& errorReport) { Log::Warning("PlayFab Update user data failure: " + errorReport); }});
}

// Downloads.

void PlayFabHandler::LoadFromCloud() {
  ICloudService* service = Service();
  if (!service || !service->IsLoggedIn()) return;
  FetchTime();
  FetchUserData();
}

void PlayFabHandler::FetchUserData() {
  // Needs a service: `LoadFromCloud` checks for one, and a login can only succeed through one.
  Service()->GetUserData({this, &PlayFabHandler::ReceiveUserData},
                         {this, [this](const std::string& errorReport) {
                            Log::Warning("Receive user data failure: " + errorReport);
                            // The start screen would wait for the record forever: the game goes on with the device's
                            // data.
                            ReportPlayerDataLoaded();
                          }});
}

void PlayFabHandler::ReceiveUserData(const ICloudService::UserData& result) {
  const std::string localSaved = Stored().GetString(kLastTimeSaved);
  const std::string cloudSaved = Entry(result, kLastTimeSaved);
  using CloudSaveChoice::Choice;
  switch (CloudSaveChoice::Choose({.localVersion = Stored().GetInt(Keys::LocalSaveFileID),
                                   .cloudVersion = result.dataVersion,
                                   .localSaved = localSaved,
                                   .cloudSaved = cloudSaved,
                                   .startedBefore = Stored().GetInt(Keys::FIRSTSTART) > 0,
                                   .loadedThisSession = loadedFromCloudThisSession,
                                   .localUploaded = Stored().GetInt(Keys::LocalDataSuccessfullyUploaded) == 1})) {
    case Choice::Ask: OpenConflict(result); break;
    case Choice::TakeCloud: ApplyCloudData(result); break;
    case Choice::KeepLocal: ReportPlayerDataLoaded(); break;
  }
  // Set after the choice, so that the first record of a run may still be settled without asking.
  // From then on a higher cloud version asks: with the device at 6, a record of version 8 opens
  // the popup even if the device's data was uploaded.
  loadedFromCloudThisSession = true;
}

void PlayFabHandler::OpenConflict(const ICloudService::UserData& result) {
  currentResult = result;
  hasConflictToResolve = true;

  const DateTime localDate = StoredTime::Read(kLastTimeSaved).value_or(DateTime::Now());
  const std::optional<DateTime> cloudDate = StoredTime::Parse(Entry(result, kLastTimeSaved));
  const std::int64_t cloudCoins = CloudCoins(SplitData(Entry(result, generalDataKey))).value_or(0);
  ISyncConflictView* popup = conflictPopup.Get();
  if (!popup) return Log::Warning("PlayFab has a conflict to resolve, but no popup to ask the player");
  // The last argument calls the device's data the most recent when the cloud's date is unknown,
  // and also when both dates are equal.
  popup->Show(NumberExtention::ToCurrencyStr(CoinBalance::Get()), ShownDate(localDate),
              NumberExtention::ToCurrencyStr(cloudCoins), cloudDate ? ShownDate(*cloudDate) : kUnknownDate,
              !cloudDate || *cloudDate <= localDate);
}

std::vector<std::pair<std::string, std::string>> PlayFabHandler::SplitData(std::string_view text) const {
  std::vector<std::pair<std::string, std::string>> entries;
  // An entry without a key or without `dividerKeyValue` is dropped, and the last one needs no
  // closing divider. If the dividers were ":" and ";", the text "a:1;:2;b:" would give a with 1
  // and b with an empty value.
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(dividerDataSet), text.size());
    const std::string_view entry = text.substr(0, end);
    text.remove_prefix(std::min(end + dividerDataSet.size(), text.size()));
    const std::size_t divider = entry.find(dividerKeyValue);
    if (divider == 0 || divider == std::string_view::npos) continue;
    entries.emplace_back(entry.substr(0, divider), entry.substr(divider + dividerKeyValue.size()));
  }
  return entries;
}

void PlayFabHandler::ApplyCloudData(const ICloudService::UserData& result) {
  Stored().SetInt(Keys::LocalSaveFileID, static_cast<int>(std::min<std::uint32_t>(result.dataVersion, kMaxInt)));
  for (const auto& [key, value] : SplitData(Entry(result, generalDataKey))) {
    switch (TypeOf(key)) {
      case dataType::String:
        // Text that is no number becomes -1, so one test refuses both it and a negative balance,
        // while "0" passes. Only this entry is left out; the rest of the record is still applied.
        if (key == Keys::Coins && StringHelper::TryParse<std::int64_t>(value).value_or(-1) < 0) {
          Log::Warning(fmt::format("the cloud's balance \"{}\" is not a number of coins: the device's is kept", value));
          break;
        }
        Stored().SetString(key, value);
        break;
      case dataType::Float: Stored().SetFloat(key, StringHelper::TryParse<float>(value).value_or(0)); break;
      case dataType::Integer: Stored().SetInt(key, StringHelper::TryParse<int>(value).value_or(0)); break;
    }
  }
  ReportPlayerDataLoaded();
}

void PlayFabHandler::ResolveConlictUseCloudSave() {
  if (!currentResult) return;
  ApplyCloudData(*std::exchange(currentResult, std::nullopt));
  // Lowered before the upload, which `SaveDataToCloud` would otherwise refuse. By then the cloud's
  // values are in the stored settings, so those are what goes up.
  hasConflictToResolve = false;
  SaveDataToCloud();
  Engine::I().LoadScene(kModeSelectionScene);
}

void PlayFabHandler::ResolveConlictUseLocalSave() {
  if (!currentResult) return;
  const std::uint32_t version = std::exchange(currentResult, std::nullopt)->dataVersion;
  // The device's data stays, but its counter takes the cloud's version. With the device at 3 and
  // the cloud at 7 it becomes 7, so the same record fetched again is no longer newer and the
  // device's data is kept, even if the upload fails.
  Stored().SetInt(Keys::LocalSaveFileID, static_cast<int>(std::min<std::uint32_t>(version, kMaxInt)));
  hasConflictToResolve = false;
  SaveDataToCloud();
}

// The signed stats request.

void PlayFabHandler::SendUserData(const std::string& firstName, const std::string& lastName,
                                  const std::string& facebookId, const std::string& mail) {
  const Settings& settings = Engine::I().GetSettings();
  const std::string address = settings.Text("cloud.statsAddress");
  const std::string key = settings.Text("cloud.signingKey");
  if (address.empty()) return Log::Debug("PlayFab SendUserData: no stats address is set");
  // The mask keeps the argument within 0 to 255, since `isalnum` is undefined for most negative
  // values of `char`.
  const bool keyIsPlain =
      key.size() == kSigningKeyLength && std::ranges::all_of(key, [](char c) { return std::isalnum(c & 0xff); });
  if (!keyIsPlain) return Log::Warning("PlayFab SendUserData: the signing key must be 10 letters and digits");

  const std::string time =
      std::to_string((DateTime::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond);
  const std::string name = firstName + " " + lastName;
  // Signed over the raw values, each behind its name, while the query carries the escaped ones.
  // The "1" here is the `game_type` of the query, so the two must change together.
  const std::string signature = Util::Md5String("email" + mail + "facebookID" + facebookId + "game_type" + "1" +
                                                "name" + name + "time" + time + "skey" + key);
  // Every value is escaped, so that none can add a key of its own to the query.
  StartRoutine(SendStats(address + "?email=" + HttpForm::Escape(mail) +
                         "&game_type=1&facebookID=" + HttpForm::Escape(facebookId) + "&name=" + HttpForm::Escape(name) +
                         "&time=" + time + "&sig=" + signature));
}

// `url` is taken by value: the coroutine lives on over many frames, and a reference to the
// caller's temporary text would dangle.
Routine PlayFabHandler::SendStats(std::string url) {
  const auto transfer = Engine::I().Http().Send(HttpRequest::Get(std::move(url)));
  while (!transfer->IsDone()) co_await NextFrame();
  if (transfer->Ok()) {
    Log::Debug("WWW Ok!");
  } else {
    Log::Debug("WWW Error: " + transfer->error);
  }
}

}  // namespace tindlewick
