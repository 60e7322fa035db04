/*
 * Requests the advertising id when the component starts and publishes the answer in static
 * members. The callback captures nothing, so it does not depend on the component still being alive
 * when it runs.
 */
#include "services/bridge/AdIDTool.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "helpers/StringHelper.h"
#include "services/sdk/IAdvertisingIdSource.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {

void AdIDTool::OnStart() {
  GetNode()->KeepAcrossScenes();
  Log::Debug("RequestAdvertisingIdentifierAsync");
  Sdks::I().advertisingId->Request([](const std::string& id, bool isTrackingEnabled, const std::string& error) {
    Log::Debug("AD ID " + id + " " + StringHelper::ToText(isTrackingEnabled) + " " + error);
    AdIDReady = true;
    trackingEnabled = isTrackingEnabled;
    advertisingId = id;
  });
}

}  // namespace tindlewick
