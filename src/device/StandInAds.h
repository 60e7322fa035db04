#pragma once

#include <boost/describe/enum.hpp>

#include "services/sdk/IMobileAdsSdk.h"

namespace tindlewick {

/// Ads that are placards. An interstitial closes at a tap; a video counts down and then rewards, and gives nothing when
/// it is closed early. Every answer comes in the next frame.
class StandInAds final : public IMobileAdsSdk {
 public:
  /// Whether ads load and show, never load, or load and then fail to show.
  enum class Supply { Loaded, Missing, Failing };
  BOOST_DESCRIBE_NESTED_ENUM(Supply, Loaded, Missing, Failing)

  explicit StandInAds(Supply supply) : supply_(supply) {}

  void Initialize(Action onComplete) override;
  std::shared_ptr<IFullScreenAd> CreateAd(AdKind kind, const std::string& adUnitId) override;

 private:
  Supply supply_;
};

}  // namespace tindlewick
