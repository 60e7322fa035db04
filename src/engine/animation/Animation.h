#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Node.h"

namespace tindlewick {

/// Plays key-frame clips on its node, one at a time, forwards or backwards. An empty name means its first clip, and a
/// name that it does not have makes the call do nothing.
class Animation : public Component {
 public:
  const AnimationClip* FindClip(std::string_view name = {}) const;
  /// Starts at the clip's beginning, or at its end for a negative speed, and takes that pose at once.
  void Play(std::string_view name = {}, float speed = 1);
  /// Leaves the nodes as they are.
  void Stop() { playing_ = nullptr; }
  /// Takes the clip's pose at that time.
  void Sample(std::string_view name, float time);
  const AnimationClip* Playing() const { return playing_; }

  std::vector<std::shared_ptr<const AnimationClip>> clips;
  /// Plays the first clip whenever it is enabled.
  bool autoPlay = false;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  struct Offset {
    Handle<Node> node;
    Vec2 applied{0};
  };

  void Pose(const AnimationClip& clip, float time);
  void Apply(Node& node, AnimationClip::Property property, float value);
  void Shift(Node& node, int axis, float offset);
  void RaiseCues(const AnimationClip& clip, float from, float to);

  const AnimationClip* playing_ = nullptr;
  float time_ = 0;
  float speed_ = 1;
  std::vector<Offset> offsets_;

  TEMPLATE_FIELDS(Animation, Component, clips, autoPlay)
};

}  // namespace tindlewick
