/*
 * Registers the component types of the services layer, from ads and consent to platform and tools,
 * in one template call. A type that templates are to use must stand in that list, and its header
 * must be included here.
 */
#include "services/ServicesComponents.h"

#include "engine/templates/Register.h"
#include "services/ads/AdsSuperManager.h"
#include "services/ads/AppLovinHelper.h"
#include "services/ads/FBAdsHelper.h"
#include "services/ads/RewardedVideoAd.h"
#include "services/analytics/AnalyticsConfiguration.h"
#include "services/bridge/AdIDTool.h"
#include "services/consent/ConsentPopup.h"
#include "services/consent/PrivacyConsentHandler.h"
#include "services/localisation/MulitText.h"
#include "services/offerwall/OfferwallHandler.h"
#include "services/offerwall/SupersonicHelper.h"
#include "services/offerwall/TapjoyController.h"
#include "services/platform/EngineScriptUpdater.h"
#include "services/platform/MGFConfiguration.h"
#include "services/platform/PlatformGOActivation.h"
#include "services/platform/PlatformStringConfiguration.h"
#include "services/tools/DeviceOrientation.h"
#include "services/tools/HapticFeedbackController.h"

namespace tindlewick {

void RegisterServicesComponents() {
  // FireOSGameServices has no header of its own name and comes in through one of the includes
  // above. GoogleAdsStrategy is absent because it is no Component: AdsSuperManager makes it with
  // make_unique.
  RegisterComponents<AdsSuperManager, AppLovinHelper, FBAdsHelper, RewardedVideoAd, AnalyticsConfiguration, AdIDTool,
                     ConsentPopup, PrivacyConsentHandler, MulitText, OfferwallHandler, SupersonicHelper,
                     TapjoyController, EngineScriptUpdater, MGFConfiguration, FireOSGameServices, PlatformGOActivation,
                     PlatformStringConfiguration, DeviceOrientation, HapticFeedbackController>();
}

}  // namespace tindlewick
