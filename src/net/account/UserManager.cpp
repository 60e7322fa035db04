#include "net/account/UserManager.h"

#include <boost/describe/enum_to_string.hpp>

#include "data/stores/CacheDataManager.h"
#include "engine/Engine.h"
#include "engine/platform/Settings.h"
#include "framework/SchudleManger.h"
#include "framework/Util.h"
#include "framework/definitions/AppConst.h"
#include "framework/definitions/ProjectDefine.h"
#include "framework/definitions/SampleDataKey.h"
#include "framework/resources/WWWResouceMannager.h"
#include "helpers/FunHelper.h"
#include "helpers/JsonHelper.h"
#include "helpers/RandomHelper.h"
#include "net/account/ServerReply.h"
#include "services/bridge/SDKManager.h"
#include "services/platform/CurrentPlatform.h"

namespace tindlewick {
namespace {

std::string GuestName() {
  constexpr int kDigits = 6;
  std::string name = "G_";
  for (int digit = 0; digit < kDigits; ++digit) name += static_cast<char>('0' + RandomHelper::Random(0, 10));
  return name;
}

std::string CacheKey(const std::string& gameId) { return SampleDataKey::PlayerDetailCahce + gameId; }

}  // namespace

void UserManager::Register(RegisterCallback callback) {
  if (!PlayerData::r().GameId.empty()) return void(FunHelper::SafeInvoke(callback, true));
  registerCallback = std::move(callback);
  const std::string deviceId = SDKManager::I().GetMacAddr();
  PlayerData& player = PlayerData::w();
  if (player.Name.empty()) player.Name = GuestName();
  if (player.HeadPic.empty()) player.HeadPic = RandomHeadPic();
  player.UniqueId = deviceId;

  const Register_C2S request{
      .UniqueId = deviceId,
      .FromUniqueId = deviceId,
      .AppId = Engine::I().GetSettings().Text("app.identifier"),
      .Name = player.Name,
      .HeadPic = player.HeadPic,
      .Email = "",
      .Regplat = CurrentPlatform::instance().platform,
      .RegGame = AppConst::AppName,
      .RegChannel = boost::describe::enum_to_string(AppConst::Channel, "None"),
      .UserType = PlayerData::kGuest,
  };
  WWWResouceMannager::I().PostRequest(ProjectDefine::Register(), JsonHelper::ToJson(request),
                                      [this](bool ok, const std::string& reply) { OnRegistered(ok, reply); });
}

void UserManager::OnRegistered(bool ok, const std::string& reply) {
  std::optional<Json> answer = ServerReply::Payload(ok, reply, {"A", "B", "C"}, "the registration reply");
  try {
    if (answer) {
      auto game = JsonHelper::FromValue<std::string>(answer->at("A"));
      auto invite = JsonHelper::FromValue<std::string>(answer->at("B"));
      auto from = JsonHelper::FromValue<std::string>(answer->at("C"));
      PlayerData& player = PlayerData::w();
      player.GameId = std::move(game);
      player.InviteCode = std::move(invite);
      player.FromPeople = std::move(from);
    }
  } catch (const JsonError& error) {
    Util::LogWarning(std::string("the registration reply is malformed: ") + error.what());
    answer.reset();
  }
  FunHelper::SafeInvoke(std::exchange(registerCallback, {}), answer.has_value());
}

void UserManager::BaseInfo(const std::string& gameId, BaseInfoCallback callback) {
  const std::any cached = CacheDataManager::I().GetCacheObj(CacheKey(gameId));
  if (const auto* info = std::any_cast<UserBaseInfo>(&cached)) {
    FunHelper::SafeInvoke(callback, *info, Util::LogFailure);
    return;
  }
  if (detailRequesCache.empty())
    SchudleManger::I().NextFrame(kBatchFrames, Action(this, &UserManager::RequestBaseInfos));
  if (std::ranges::find(detailRequesCache, gameId) == detailRequesCache.end()) detailRequesCache.push_back(gameId);
  detailCacheCallback[gameId].push_back(std::move(callback));
}

void UserManager::RequestBaseInfos() {
  const std::string ids = JsonHelper::ToJson(std::exchange(detailRequesCache, {}));
  WWWResouceMannager::I().PostRequest(ProjectDefine::GetPlayersBaseInfo(), ids,
                                      [this](bool ok, const std::string& reply) { OnBaseInfos(ok, reply); });
}

void UserManager::OnBaseInfos(bool ok, const std::string& reply) {
  const std::optional<Json> answer = ServerReply::Payload(ok, reply, {"A"}, "the base-info reply");
  if (!answer) return;
  std::vector<UserBaseInfo> infos;
  try {
    infos = JsonHelper::FromValue<std::vector<UserBaseInfo>>(answer->at("A"));
  } catch (const JsonError& error) {
    Util::LogWarning(std::string("the base-info reply is malformed: ") + error.what());
    return;
  }
  for (const UserBaseInfo& info : infos) {
    CacheDataManager::I().Cache(CacheKey(info.GameId), info, kBaseInfoCacheTime, true);
    const auto waiting = detailCacheCallback.find(info.GameId);
    if (waiting == detailCacheCallback.end()) continue;
    const std::vector<BaseInfoCallback> callers = std::move(waiting->second);
    detailCacheCallback.erase(waiting);
    for (const BaseInfoCallback& caller : callers) FunHelper::SafeInvoke(caller, info, Util::LogFailure);
  }
}

}  // namespace tindlewick
