#pragma once

#include <optional>

#include "framework/singletons/SigletonComponent.h"
#include "services/consent/ConsentPopup.h"

namespace tindlewick {

struct HttpTransfer;
struct LocationData;

/// Asks players in the European Union for their consent, and switches the services that depend on it at every start.
/// The first scene of the scene front end includes it, with its popup, as "Services/PrivacyConsent".
class PrivacyConsentHandler : public SigletonComponent<PrivacyConsentHandler> {
 public:
  enum class UserConsentStates { NotAsked, NotNeeded, ConsentGivenNo, ConsentGivenYes, UnknownCountry };
  BOOST_DESCRIBE_NESTED_ENUM(UserConsentStates, NotAsked, NotNeeded, ConsentGivenNo, ConsentGivenYes, UnknownCountry)

  static constexpr const char* playerPrefKey = "PrivacyConsentGiven";

  /// A stored text that names no state counts as NotAsked.
  static UserConsentStates GetSavedUserConsentState();
  static void SaveUserConsentState(UserConsentStates state);
  static void TrackInstall();
  static void DeleteUser();
  /// The geolocation service's reply, when it came and names whether the place is in the European Union; a warning
  /// otherwise. Nothing of the reply reaches the log, because a server may quote the access key in it.
  static std::optional<LocationData> ReadLocation(const HttpTransfer& reply);

  /// Applies the stored state, or looks the country up when that settles nothing.
  void CheckConsent();
  /// Applies the stored state. A changed consent is also reported to the attribution service: a yes as the install,
  /// a refusal after a yes as the request to forget the player.
  void ConsentReceived(bool consentUpdated);
  /// The first time it cannot be closed without an answer.
  void ShowConsentPopup();

  Handle<ConsentPopup> consentPopup;
  bool userWithinEU = false;
  /// The consent has been applied in this run.
  bool adNetworkInitialized = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Routine RequestLocationData();
  void RequestFinished(const std::optional<LocationData>& locationData);
  void StartTracking();
  void StopTracking();

  bool waitForInternetConnection = false;
  /// The game-analytics SDK runs.
  bool gameAnalyticsInitialized = false;

  TEMPLATE_FIELDS(PrivacyConsentHandler, Component, consentPopup)
};

}  // namespace tindlewick
