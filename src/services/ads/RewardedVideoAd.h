#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/templates/BoundEvent.h"
#include "services/sdk/IMobileAdsSdk.h"

namespace tindlewick {

/// Loads and plays one rewarded video on demand, for the shop of the scene front end. Every `Play` ends in exactly
/// one of `onFinished` and `onAborted`.
class RewardedVideoAd : public Component {
 public:
  /// Does nothing while a video is pending.
  void Play();

  BoundEvent<> onOpened;
  BoundEvent<> onFinished;
  /// No video came in time, it failed to show, or it was closed early.
  BoundEvent<> onAborted;

 protected:
  void OnDisable() override;

 private:
  enum class State { Idle, Loading, Showing };

  void Request();
  void Show();
  void End(bool isEarned);
  Routine GiveUpLater();

  State state_ = State::Idle;
  std::shared_ptr<IFullScreenAd> ad_;

  TEMPLATE_FIELDS(RewardedVideoAd, Component, onOpened, onFinished, onAborted, Play)
};

}  // namespace tindlewick
