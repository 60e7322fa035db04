#pragma once

#include <map>
#include <string>

#include "helpers/Delegate.h"

namespace tindlewick {

/// The wall of sponsors' offers, for which the player earns credits.
class IOfferwallSdk {
 public:
  /// Holds "credits", those that are new, and "totalCredits".
  using Credits = std::map<std::string, std::string>;

  virtual ~IOfferwallSdk() = default;

  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetConsent(bool isGiven) = 0;
  virtual void SetPaused(bool isPaused) = 0;
  virtual void ShowOfferwall(const std::string& placement) = 0;
  /// Those that are pending come by `onCredited`.
  virtual void RequestCredits() = 0;

  Event<> onOpened;
  Event<> onClosed;
  Event<const std::string&> onShowFailed;
  Event<const Credits&> onCredited;
  Event<const std::string&> onGetCreditsFailed;
  Event<bool> onAvailabilityChanged;
};

}  // namespace tindlewick
