#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "services/ads/IAdsStrategy.h"

namespace tindlewick {

/// The panel front end's door to ads: it decides when an interstitial is shown and masks the screen meanwhile.
/// Before `Init` no ad is ever loaded.
class AdsSuperManager : public Component {
 public:
  /// Made under the UI root on first use.
  static AdsSuperManager& I();
  static void CreateUI();

  /// Stops the requests for interstitials, and the loading and playing of videos.
  static inline bool IsCloseAds = false;

  /// Only the first call in a process counts.
  void Init();
  void SetMaskInfo(bool states);
  /// The player has paid to be rid of interstitials. Rewarded videos stay.
  bool isRemovedAds() const;

  bool InterAdIsLoad() const;
  bool FixForLoadingInster() const;
  void LoadInterAd();
  /// `onWillShow` runs at once. `onEndShow` runs when the ad has gone, which without an ad is at once too.
  void ShowInterAd(const Action& onWillShow, Action onEndShow = {});
  /// Counts a round of the table and shows an interstitial when one is due. `onOvee` runs at once.
  void OnClickNextOrReplayFiveTimeShowAds(const Action& onOvee = {});

  bool VideoAdIsLoadOk() const;
  void LoadVideoAD(const Action& callback = {});
  /// `callBack` is called once: with true shortly after the reward was earned (at the quit at the latest), with false
  /// when the video ends without it or fails to show, and with false at once when there is no video to show (none
  /// loaded, or a switch `IsCloseAds` set).
  void PlayVideoAD(Delegate<void(bool)> callBack);
  void LoadVideoAddCallback(bool isOk);

 private:
  Routine ShowBehindMask(Action onEndShow);
  void OnInterAdOver(Action onEndShow);

  static inline Handle<AdsSuperManager> _instance;
  static inline bool isInit = false;
  /// Started once in a process, so it outlasts a manager that goes with its UI root.
  static inline std::unique_ptr<IAdsStrategy> m_IAdsStrategy;

  Handle<Node> maskImage;
  /// Rounds since the last interstitial of the cadence.
  int timer = 0;
};

}  // namespace tindlewick
