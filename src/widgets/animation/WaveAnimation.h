#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// Bobs the children of its node, which rest at y = 0, one after the other.
class WaveAnimation : public Component {
 public:
  void Play();
  /// The wave that is under way runs out.
  void Stop() { isPlaying = false; }

  float height = 10;
  /// Seconds up, and as many down.
  float moveUseTime = 0.3f;
  /// Seconds from one child to the next.
  float waveSpeed = 0.15f;
  bool isAutoPlay = true;
  /// Seconds before each wave.
  float playDelay = -1;
  bool isLoop = true;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ScheduleWave();
  void RunWave();
  void Bob(Node* child);

  std::vector<Handle<Node>> children_;
  bool isPlaying = true;
  bool isPlayFisish = true;

  TEMPLATE_FIELDS(WaveAnimation, Component, height, moveUseTime, waveSpeed, isAutoPlay, playDelay, isLoop, Play, Stop)
};

}  // namespace tindlewick
