/*
 * Turns the running time of a clip into poses and cues. Each update moves time_ by the frame's
 * delta times the speed, wraps or clamps it, sets the tracks' values on the nodes found by path,
 * and then raises the cues that were passed. Positions go through offsets_, which remembers what
 * was already added to each node; the other properties are simply overwritten.
 */
#include "engine/animation/Animation.h"

#include "engine/scene/Time.h"
#include "engine/templates/ComponentType.h"
#include "engine/ui/Groups.h"

namespace tindlewick {

const AnimationClip* Animation::FindClip(std::string_view name) const {
  const auto found =
      std::ranges::find_if(clips, [name](const auto& clip) { return name.empty() || clip->name == name; });
  return found == clips.end() ? nullptr : found->get();
}

void Animation::Play(std::string_view name, float speed) {
  const AnimationClip* const clip = FindClip(name);
  if (!clip) return;
  playing_ = clip;
  speed_ = speed;
  time_ = speed < 0 ? clip->length : 0;
  Pose(*clip, time_);
}

void Animation::Sample(std::string_view name, float time) {
  if (const AnimationClip* clip = FindClip(name)) Pose(*clip, time);
}

void Animation::OnEnable() {
  if (autoPlay) Play();
}

void Animation::OnUpdate() {
  if (!playing_) return;
  const AnimationClip& clip = *playing_;
  const float from = time_;
  const float to = from + Time::Delta() * speed_;
  const bool ranOut = to < 0 || to > clip.length;
  // With a length of 2, a step to 2.2 wraps to 0.2 and a backward step to -0.1 wraps to 1.9.
  time_ = clip.loop ? to - std::floor(to / clip.length) * clip.length : std::clamp(to, 0.0f, clip.length);
  // Stopping comes before the cues, so that a cue which calls Play starts a clip that keeps
  // running.
  if (ranOut && !clip.loop) Stop();
  const float now = time_;
  Pose(clip, now);
  // Takes the unclamped `to`: a cue at the very end would equal the clamped time and be skipped.
  RaiseCues(clip, from, to);
  if (ranOut && clip.loop) RaiseCues(clip, speed_ < 0 ? clip.length : 0, now);
}

void Animation::Pose(const AnimationClip& clip, float time) {
  for (const AnimationClip::Track& track : clip.tracks) {
    if (Node* node = GetNode()->Find(track.node)) Apply(*node, track.property, track.ValueAt(time));
  }
}

void Animation::Apply(Node& node, AnimationClip::Property property, float value) {
  using enum AnimationClip::Property;
  switch (property) {
    case x: Shift(node, 0, value); break;
    case y: Shift(node, 1, value); break;
    case scale: node.scale = Vec2(value); break;
    case scaleX: node.scale.x = value; break;
    case scaleY: node.scale.y = value; break;
    case rotation: node.rotation = value; break;
    case alpha: node.GetOrAdd<CanvasGroup>()->alpha = value; break;
    case active: node.SetActive(value >= 1); break;
  }
}

void Animation::Shift(Node& node, int axis, float offset) {
  auto known = std::ranges::find_if(offsets_, [&](const Offset& one) { return one.node == &node; });
  if (known == offsets_.end()) known = offsets_.insert(known, {&node});
  // Adds only the change, so moves made by others survive: with 10 applied and an offset of 15,
  // the node moves by 5.
  node.anchoredPosition[axis] += offset - std::exchange(known->applied[axis], offset);
}

// A cue is raised as the clip leaves its moment, whichever way it runs.
void Animation::RaiseCues(const AnimationClip& clip, float from, float to) {
  for (const AnimationClip::Cue& cue : clip.cues) {
    if (cue.time == to || cue.time < std::min(from, to) || cue.time > std::max(from, to)) continue;
    const ComponentType* const type = ComponentType::Named(cue.component);
    const auto& components = GetNode()->Components();
    const auto target = std::ranges::find(components, type, [](const auto& one) { return ComponentType::Of(*one); });
    // An earlier cue may have destroyed this component. The method needs no check, as ReadCue
    // accepted only existing ones without a parameter.
    if (target != components.end() && !IsDestroyed()) type->FindMethod(cue.method)->call(**target, {});
  }
}

}  // namespace tindlewick
