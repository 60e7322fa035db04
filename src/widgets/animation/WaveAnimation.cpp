/*
 * Runs a wave as a tween sequence that starts the children's bobs in turn. isPlaying says whether
 * more waves are wanted, isPlayFisish whether the next may start. OnUpdate schedules one when both
 * hold.
 */
#include "widgets/animation/WaveAnimation.h"

#include "engine/animation/Tween.h"
#include "framework/SchudleManger.h"

namespace tindlewick {
namespace {

constexpr float kRestSeconds = 1;

}  // namespace

void WaveAnimation::Play() {
  isPlaying = true;
  if (isPlayFisish) RunWave();
}

void WaveAnimation::OnCreate() {
  for (Node* child : GetNode()->Children()) children_.emplace_back(child);
}

void WaveAnimation::OnStart() {
  if (isAutoPlay) return ScheduleWave();
  isPlaying = false;
}

void WaveAnimation::OnUpdate() {
  // The exchange clears the flag at once, so later updates do not schedule the same wave again.
  if (isPlaying && std::exchange(isPlayFisish, false)) ScheduleWave();
}

void WaveAnimation::ScheduleWave() { SchudleManger::I().Schudle({this, &WaveAnimation::RunWave}, playDelay); }

void WaveAnimation::RunWave() {
  isPlayFisish = false;
  Sequence& wave = Tweens::StartSequence(this);
  for (const Handle<Node>& child : children_) wave.Pause(waveSpeed).Call({this, [this, child] { Bob(child); }});
  // Outlasts the last bob: five children, 0.15 apart with a move time of 0.3, give 0.75 + 0.6 + 1
  // = 2.35 seconds.
  wave.Pause(waveSpeed * static_cast<float>(children_.size()) + 2 * moveUseTime + kRestSeconds);
  wave.Call({this, [this] {
               isPlayFisish = true;
               isPlaying &= isLoop;
             }});
}

void WaveAnimation::Bob(Node* child) {
  if (!child) return;
  const Action fall(child, [child, seconds = moveUseTime] { Tweens::LocalMoveY(child, 0, seconds); });
  Tweens::LocalMoveY(child, height, moveUseTime).OnComplete(fall);
}

}  // namespace tindlewick
