#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "scenes/popups/ClosingPopup.h"
#include "scenes/popups/UIGotCoinsPopup.h"
#include "services/ads/RewardedVideoAd.h"

namespace tindlewick {

/// The shop: the free gift, a rewarded video, six coin packages and the running pack offers. Coins are play money, so
/// every package is granted as it is chosen.
class UIShopPopup : public ClosingPopup {
 public:
  static constexpr std::int64_t kVideoCoins = 50;

  void Show(Action updateCash = {}) override;
  void UpdatePacks();
  /// Not while a video is pending.
  void CloseButtonPressed() override;
  void CollectCoinsButtonPressed();
  void WatchVideoButtonPressed();
  void OnUnskippableVideoAdOpended();
  void OnUnskippableVideoAdFinished();
  void OnUnskippableVideoAdAborted();
  /// The package of that place in `packageCoins`, from 1.
  void ItemButtonPressed(int item);
  void PackButtonPressed(std::string packKey);

  /// The coins of `ItemButton1` to `ItemButton6`.
  std::vector<std::int64_t> packageCoins;
  Handle<Text> CollectCoinsText;
  Handle<Node> activityIndicator;
  Handle<Node> singlePackHolder;
  Handle<Node> multiPackHolder;
  Handle<Node> startPackSingleButton;
  Handle<Node> expertPackSingleButton;
  Handle<Node> highrollerPackSingleButton;
  Handle<Node> startPackMultiButton;
  Handle<Node> expertPackMultiButton;
  Handle<Node> highrollerPackMultiButton;
  Handle<RewardedVideoAd> rewardedVideo;
  Handle<UIGotCoinsPopup> gotCoinsPopup;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void RestoreMusic();
  /// The gift's offer, or the wait for the next.
  void ShowGift();
  /// The gift's coins are on disk.
  void GiftStored();

  /// The gift's coins are on their way to disk.
  bool isGranting_ = false;

  TEMPLATE_FIELDS(UIShopPopup, Component, packageCoins, CollectCoinsText, activityIndicator, singlePackHolder,
                  multiPackHolder, startPackSingleButton, expertPackSingleButton, highrollerPackSingleButton,
                  startPackMultiButton, expertPackMultiButton, highrollerPackMultiButton, rewardedVideo, gotCoinsPopup,
                  CloseButtonPressed, CollectCoinsButtonPressed, WatchVideoButtonPressed, OnUnskippableVideoAdOpended,
                  OnUnskippableVideoAdFinished, OnUnskippableVideoAdAborted, ItemButtonPressed, PackButtonPressed)
};

}  // namespace tindlewick
