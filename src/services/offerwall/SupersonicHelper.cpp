#include "services/offerwall/SupersonicHelper.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "services/consent/TrackingConsent.h"
#include "services/sdk/IAndroidSide.h"
#include "services/sdk/IOfferwallSdk.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {

void SupersonicHelper::OnStart() {
  GetNode()->KeepAcrossScenes();
  waitsToHandOverId = Engine::I().IsAndroid();
}

// The consent may come at any moment of the run: from the look-up, or from the popup in the options.
void SupersonicHelper::OnUpdate() {
  if (!waitsToHandOverId || !TrackingConsent::IsGiven()) return;
  waitsToHandOverId = false;
  HandOverAdvertisingId();
}

void SupersonicHelper::HandOverAdvertisingId() {
  IAndroidSide& android = *Sdks::I().android;
  const AndroidRef client = android.FindClass(AndroidClass::kAdvertisingIdClient);
  const auto info = std::get<AndroidRef>(android.Call(client, "getAdvertisingIdInfo", {android.CurrentActivity()}));
  Sdks::I().offerwall->SetUserId(std::get<std::string>(android.Call(info, "getId", {})));
}

void SupersonicHelper::OnPause(bool isPaused) { Sdks::I().offerwall->SetPaused(isPaused); }

}  // namespace tindlewick
