#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace tindlewick {

/// A video as a sequence of pictures. It draws nothing itself: see VideoImageCtrl.
class VideoPlayer : public Component {
 public:
  /// Goes on after a pause, and starts over after a stop or the end.
  void Play();
  void Pause() { isPlaying_ = false; }
  void Stop();
  bool IsPlaying() const { return isPlaying_; }
  /// Empty before the first Play and after a Stop.
  Sprite CurrentPicture() const;

  std::vector<Sprite> pictures;
  float picturesPerSecond = 24;
  bool loop = false;

 protected:
  void OnUpdate() override;

 private:
  float End() const { return static_cast<float>(pictures.size()); }

  /// In pictures; none while it is stopped.
  std::optional<float> position_;
  bool isPlaying_ = false;

  TEMPLATE_FIELDS(VideoPlayer, Component, pictures, picturesPerSecond, loop, Play, Pause, Stop)
};

}  // namespace tindlewick
