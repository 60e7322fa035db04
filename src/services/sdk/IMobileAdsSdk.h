#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "helpers/Delegate.h"

namespace tindlewick {

enum class AdKind { Interstitial, Rewarded };

struct AdRequest {
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
};

/// One ad, which is loaded once and shown once. Letting go of it destroys it, but one that is on the screen stays
/// until it has closed, and goes on raising its events.
class IFullScreenAd {
 public:
  virtual ~IFullScreenAd() = default;

  /// Answered by `onLoaded` or `onFailedToLoad`.
  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  /// Answered by `onOpening` and later `onClosed`, or else by `onFailedToShow`.
  virtual void Show() = 0;

  Event<> onLoaded;
  Event<const std::string&> onFailedToLoad;
  Event<> onOpening;
  Event<const std::string&> onFailedToShow;
  /// Before `onClosed`, when a rewarded video was watched to its end.
  Event<> onUserEarnedReward;
  Event<> onClosed;
};

/// The network that serves every interstitial and rewarded video.
class IMobileAdsSdk {
 public:
  virtual ~IMobileAdsSdk() = default;

  /// May be called again; each call is answered.
  virtual void Initialize(Action onComplete) = 0;
  virtual std::shared_ptr<IFullScreenAd> CreateAd(AdKind kind, const std::string& adUnitId) = 0;
};

}  // namespace tindlewick
