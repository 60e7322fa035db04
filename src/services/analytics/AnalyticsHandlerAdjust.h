#pragma once

#include <string>
#include <string_view>

#include "services/analytics/AnalyticsTokens.h"
#include "services/analytics/IAnalyticsHandler.h"
#include "services/sdk/IAttributionSdk.h"

namespace tindlewick {

/// An event's name, which reads as its token in the table in use: `TrackEvent(AnalyticsHandlerAdjust::APP_INSTALL)`.
struct AnalyticsEvent {
  operator std::string() const { return AnalyticsTokens::Get(name); }

  std::string_view name;
};

/// Sends each event to the attribution service. The tokens are the settings under "analytics.eventTokens".
class AnalyticsHandlerAdjust final : public IAnalyticsHandler {
 public:
  // The events of a deal are not among these: each paytable holds its own two tokens.
  static constexpr AnalyticsEvent DOUBLE_HANDS_PLAYED{"DOUBLE_HANDS_PLAYED"};
  static constexpr AnalyticsEvent ADD_COINS_BUTTON_GAMEPLAY_PAGE{"ADD_COINS_BUTTON_GAMEPLAY_PAGE"};
  static constexpr AnalyticsEvent ADD_COINS_BUTTON_GAMES_PAGE{"ADD_COINS_BUTTON_GAMES_PAGE"};
  static constexpr AnalyticsEvent SD_MODULE_CLICKED{"SD_MODULE_CLICKED"};
  static constexpr AnalyticsEvent MORE_GAMES_MODULE_CLICKED{"MORE_GAMES_MODULE_CLICKED"};
  static constexpr AnalyticsEvent NOTIFICATION_24_HOURS{"NOTIFICATION_24_HOURS"};
  static constexpr AnalyticsEvent NOTIFICATION_48_HOURS{"NOTIFICATION_48_HOURS"};
  static constexpr AnalyticsEvent NOTIFICATION_72_HOURS{"NOTIFICATION_72_HOURS"};
  static constexpr AnalyticsEvent NOTIFICATION_1_WEEK{"NOTIFICATION_1_WEEK"};
  static constexpr AnalyticsEvent NOTIFICATION_2_WEEKS{"NOTIFICATION_2_WEEKS"};
  static constexpr AnalyticsEvent NOTIFICATION_3_WEEKS{"NOTIFICATION_3_WEEKS"};
  static constexpr AnalyticsEvent NOTIFICATION_4_WEEKS{"NOTIFICATION_4_WEEKS"};
  static constexpr AnalyticsEvent NOTIFICATION_COLLECT_BONUS{"NOTIFICATION_COLLECT_BONUS"};
  static constexpr AnalyticsEvent REVIEW_ENJOYING_YES{"REVIEW_ENJOYING_YES"};
  static constexpr AnalyticsEvent REVIEW_ENJOYING_NOT_REALLY{"REVIEW_ENJOYING_NOT_REALLY"};
  static constexpr AnalyticsEvent BONUS_COLLECTED{"BONUS_COLLECTED"};
  static constexpr AnalyticsEvent VIDEOS_INITIATED{"VIDEOS_INITIATED"};
  static constexpr AnalyticsEvent NOT_ENOUGH_CREDITS_POPUP{"NOT_ENOUGH_CREDITS_POPUP"};
  static constexpr AnalyticsEvent NOTIFICATIONS_OPTIONS_OFF{"NOTIFICATIONS_OPTIONS_OFF"};
  static constexpr AnalyticsEvent APP_INSTALL{"APP_INSTALL"};
  static constexpr AnalyticsEvent DELETE_USER{"DELETE_USER"};
  static constexpr AnalyticsEvent BJC_MODULE{"BJC_MODULE"};
  static constexpr AnalyticsEvent MORE_GAMES_GAMES_PAGE{"MORE_GAMES_GAMES_PAGE"};
  static constexpr AnalyticsEvent MORE_GAMES_HOME_PAGE{"MORE_GAMES_HOME_PAGE"};
  static constexpr AnalyticsEvent NOTIFICATIONS_PERMISSION_OFF{"NOTIFICATIONS_PERMISSION_OFF"};
  static constexpr AnalyticsEvent NUMBER_OF_FB_FRIENDS_INVITED{"NUMBER_OF_FB_FRIENDS_INVITED"};
  static constexpr AnalyticsEvent PLAYERS_INVITING_FB_FRIENDS{"PLAYERS_INVITING_FB_FRIENDS"};

  /// Put a build's table of tokens in use. The app starts with the store build's.
  static void SetStoreStrings();
  static void SetFireOSStrings();
  /// The token with which this build starts the SDK.
  static std::string AppToken();
  /// Starts the SDK once the player's consent allows it (TrackingConsent), at once or at the next StartWhenAllowed.
  static void StartSdk(AttributionConfig config);
  static void StartWhenAllowed();
  /// An event with the callback parameters "os" and "deleteUser", whichever handler is the chosen one. Without the
  /// player's consent only the request to forget the player (deleteUser) goes out.
  static void Send(const std::string& token, bool deleteUser);

  void Init(const AnalyticsConfiguration& configuration) override;
  void TrackEvent(const std::string& eventID) override { Send(eventID, false); }
  void TrackEvent(const std::string& eventID, float) override { TrackWithoutValue(eventID); }
  void TrackEvent(const std::string& eventID, int) override { TrackWithoutValue(eventID); }

 private:
  void TrackWithoutValue(const std::string& eventID);
};

}  // namespace tindlewick
