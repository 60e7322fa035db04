/*
 * Steps through the sprites on a timer: OnUpdate moves nowIndex by step, ShowFrame displays an
 * index within range, and PassEnd decides what happens beyond either end. The play methods only
 * set up this state.
 */
#include "widgets/animation/SpriteAnimaiton.h"

#include "engine/scene/Time.h"

namespace tindlewick {

void SpriteAnimaiton::Play(int index) {
  if (index != -1) nowIndex = index;
  if (sprites.empty()) return;
  OwnImage()->SetEnabled(true);
  playSate = PlayState::Playing;
}

void SpriteAnimaiton::Stop(bool isRest, int resetIndex) {
  Rest(PlayState::Stop);
  if (isRest && HasFrame(resetIndex)) OwnImage()->sprite = sprites[resetIndex];
}

void SpriteAnimaiton::OlderPlay(Action callback) { PlayOnce(0, 1, std::move(callback)); }

void SpriteAnimaiton::ReversePlay(Action callback) { PlayOnce(LastIndex(), -1, std::move(callback)); }

void SpriteAnimaiton::OnStart() {
  // A Play or Stop made before the start has already changed the state, and must not be undone by
  // auto-play or hiding.
  if (playSate != PlayState::Init) return;
  if (isAtuoPlay) return Play();
  Rest(PlayState::Init);
}

void SpriteAnimaiton::OnUpdate() {
  if (playSate != PlayState::Playing) return;
  timeFlage += Time::Delta();
  if (timeFlage < speech) return;
  // Drops the surplus, so an update shows at most one frame: at 0.1 seconds a frame, a 0.35 second
  // update still advances by one.
  timeFlage = 0;
  if (sprites.empty()) {
    playSate = PlayState::PlayFinish;
    return;
  }
  nowIndex += step;
  if (HasFrame(nowIndex)) return ShowFrame();
  PassEnd();
}

void SpriteAnimaiton::PlayOnce(int from, int direction, Action callback) {
  finishCallback = std::move(callback);
  playType = PlayType::Onece;
  nowIndex = from;
  step = direction;
  Play();
}

void SpriteAnimaiton::Rest(PlayState state) {
  playSate = state;
  if (noPlayIsHidden) OwnImage()->SetEnabled(false);
}

void SpriteAnimaiton::ShowFrame() {
  OwnImage()->sprite = sprites[nowIndex];
  if (isNeedSetNativeSize) OwnImage()->SetNativeSize();
  if (const auto event = frameEvents.find(nowIndex + 1); event != frameEvents.end()) event->second();
}

void SpriteAnimaiton::PassEnd() {
  if (playType == PlayType::Onece) {
    // The state is set before the callback runs, so a callback that starts the animation again
    // isn't overruled.
    Rest(PlayState::PlayFinish);
    return finishCallback();
  }
  // True when Play was given an index outside the range and the steps lead towards it, such as -3
  // going forwards; the index is left to arrive.
  const bool isHeadingIn = (nowIndex < 0) == (step > 0);
  if (isHeadingIn) return;
  if (playType == PlayType::LoopPingPong) step = -step;
  // With four sprites, a ping-pong that reaches index 4 turns and is set to 3, so the next frame
  // shown is 2 and the last one isn't repeated.
  nowIndex = step > 0 ? 0 : LastIndex();
}

}  // namespace tindlewick
