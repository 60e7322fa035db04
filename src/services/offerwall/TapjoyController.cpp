/*
 * Decides by a stored lot whether this install connects the second offerwall SDK. On the first
 * start the share comes from the web or from kFixedShare, FromWebBack draws and saves the lot, and
 * Tapjoy_Init acts on it. Later starts find the key and go straight to Tapjoy_Init. With usedCut
 * off, the lot is neither drawn nor read.
 */
#include "services/offerwall/TapjoyController.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoredSettings.h"
#include "helpers/RandomHelper.h"
#include "helpers/StringHelper.h"
#include "services/sdk/ISecondOfferwallSdk.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {
namespace {

constexpr int kFixedShare = 70;
constexpr int kLots = 1000;
// Being 64-bit, it widens the product in FromWebBack, so a huge number in the rollout file cannot
// overflow it.
constexpr std::int64_t kLotsPerPercent = kLots / 100;

ISecondOfferwallSdk& SecondSdk() { return *Sdks::I().secondOfferwall; }

void Connect() {
  if (!SecondSdk().IsConnected()) SecondSdk().Connect(TapjoyController::TapjoySdkKey());
}

}  // namespace

TapjoyController::TapjoyController() : url(Engine::I().GetSettings().Text("offerwall.rolloutAddress")) {}

std::string TapjoyController::TapjoySdkKey() { return Engine::I().GetSettings().Text("offerwall.secondSdkKey"); }

void TapjoyController::OnStart() {
  if (!usedCut) return Connect();
  StartConnectTapjoy();
}

void TapjoyController::StartConnectTapjoy() {
  if (hasKay()) return Tapjoy_Init();
  if (!usedWeb) return FromWebBack(kFixedShare);
  StartRoutine(SendNetWorlk({this, &TapjoyController::FromWebBack}));
}

Routine TapjoyController::SendNetWorlk(Delegate<void(int)> action) {
  const auto transfer = Engine::I().Http().Send(HttpRequest::Get(url));
  while (!transfer->IsDone()) co_await NextFrame();
  // A failed request or a body that is not a number gives a share of 0. That still draws and
  // stores a lot, so the file is not asked again under this key.
  action(transfer->Ok() ? StringHelper::TryParse<int>(transfer->body).value_or(0) : 0);
}

void TapjoyController::FromWebBack(int states) {
  const auto lot = static_cast<int>(std::ceil(RandomHelper::randomValue() * kLots));
  StoredSettings& stored = Engine::I().Stored();
  // A stored 1 keeps the SDK off. A share of 70 gives a limit of 70 * 10 = 700, so lot 699 stores
  // 1 and lot 700 stores 0.
  stored.SetInt(key, lot < states * kLotsPerPercent ? 1 : 0);
  stored.Save();
  Tapjoy_Init();
}

void TapjoyController::Tapjoy_Init() {
  if (GetValue()) return;
  Connect();
  SecondSdk().SetPrivacyPolicy(
      {.subjectToGdpr = true, .userConsent = "1", .belowConsentAge = true, .usPrivacy = "1YYY"});
  Log::Debug("Tapjoy Version:" + SecondSdk().Version());
}

bool TapjoyController::hasKay() const { return Engine::I().Stored().HasKey(key); }
bool TapjoyController::GetValue() const { return Engine::I().Stored().GetInt(key) == 1; }

}  // namespace tindlewick
