#include "data/player/PlayerData.h"
#include "data/player/PlayerGD.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Settings.h"
#include "framework/definitions/AppConst.h"
#include "framework/definitions/ProjectDefine.h"
#include "framework/definitions/SampleDataKey.h"
#include "framework/extensions/JsonExtend.h"
#include "framework/resources/WWWResouceMannager.h"
#include "helpers/NetHelper.h"
#include "helpers/messages/MessageItem.h"
#include "services/bridge/SDKManager.h"
#include "services/common/CheckedJson.h"
#include "services/common/PCF.h"

namespace tindlewick::PCF {
namespace {

VersionAnswer ReadVersionReply(const Json& reply) {
  const std::string version = JsonExtend::GetString(reply, "Version").value_or("");
  if (version.empty()) throw JsonError("it names no version");
  const bool needUpdate = NetHelper::NeedUpdate(AppConst::AppVersion, version);
  return {version, needUpdate, needUpdate && JsonExtend::GetBool(reply, "ForceUp")};
}

void OnInstallTrackReply(bool ok, ByteSpan body) {
  if (!ok || body.empty()) return;
  const auto readStatus = [](const Json& reply) { return JsonExtend::GetBool(reply, "status"); };
  if (CheckedJson::ReadWith(AsText(body), "the install-tracking reply", readStatus).value_or(false)) {
    Engine::I().Stored().SetInt(SampleDataKey::InstallTrackInfoKey, 1);
  }
}

}  // namespace

VersionAnswer ReadVersionAnswer(const std::string& reply) {
  Util::LogWarning("CheckVesion result -->" + reply);
  return CheckedJson::ReadWith(reply, "the version reply", ReadVersionReply).value_or(VersionAnswer());
}

void CheckVesion(Delegate<void(const std::string& version, bool needUpdate, bool force)> callback) {
  const auto onReply = [callback = std::move(callback)](bool ok, ByteSpan body) {
    const VersionAnswer answer = ok ? ReadVersionAnswer(StringHelper::Utf8ToString(body)) : VersionAnswer();
    callback(answer.version, answer.needUpdate, answer.force);
  };
  WWWResouceMannager::I().RequestWebServer(ProjectDefine::CheckVersionUrl(), onReply);
}

bool CheckNetMsgIsOk(std::string_view json) {
  if (json.empty()) return false;
  const auto message = CheckedJson::Read<MessageItem<>>(json, "a reply of the game server");
  return message && message->SC == MessageItem<>::kSuccess;
}

bool CheckNeedSendInstallTrack() {
  return Engine::I().IsMobile() && Engine::I().Stored().GetInt(SampleDataKey::InstallTrackInfoKey) != 1;
}

void SendInstallTrack(const std::string& ifa) {
  if (ifa.empty() || !CheckNeedSendInstallTrack()) return;
  const std::string address = ProjectDefine::InstallTrackUrl(Engine::I().GetSettings().Text("app.identifier"), ifa,
                                                             Engine::I().IsAndroid() ? "Android" : "IOS");
  if (address.empty()) return;
  Util::LogWarning("SendInstallTrack --->" + address);
  WWWResouceMannager::I().RequestWebServer(address, OnInstallTrackReply);
}

std::string NotOpenedText(const std::string& address) {
  const std::string shown = Desktop::Readable(address);
  if (address.starts_with("mailto:")) return "No mail program could be opened here.\nWrite to us at " + shown;
  return "This page could not be opened here.\nYou can visit it at " + shown;
}

void SendFeedback(Delegate<void()> onFailure) {
  const std::string subject =
      ProjectDefine::supportTitle(PlayerGD::r().VipLevel, Engine::I().DeviceModel(), PlayerData::r().GameId);
  SDKManager::I().SendEmail(ProjectDefine::supportEmail(), subject, "", std::move(onFailure));
}

}  // namespace tindlewick::PCF
