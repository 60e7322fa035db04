#include "services/consent/TrackingConsent.h"

#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "helpers/Describe.h"
#include "services/consent/PrivacyConsentHandler.h"

namespace tindlewick::TrackingConsent {

// Read without storing anything, as it is asked every frame by some.
bool IsGiven() {
  using enum PrivacyConsentHandler::UserConsentStates;
  const auto state = EnumFromName<PrivacyConsentHandler::UserConsentStates>(
      Engine::I().Stored().GetString(PrivacyConsentHandler::playerPrefKey));
  return state == NotNeeded || state == ConsentGivenYes;
}

}  // namespace tindlewick::TrackingConsent
