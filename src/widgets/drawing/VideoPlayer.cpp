/*
 * Keeps the place in the video as a fractional picture number, which OnUpdate advances while
 * isPlaying_ is set.
 */
#include "widgets/drawing/VideoPlayer.h"

#include "engine/scene/Time.h"

namespace tindlewick {

void VideoPlayer::Play() {
  if (!position_ || *position_ >= End()) position_ = 0;
  isPlaying_ = true;
}

void VideoPlayer::Stop() {
  isPlaying_ = false;
  position_.reset();
}

Sprite VideoPlayer::CurrentPicture() const {
  if (!position_ || pictures.empty()) return {};
  // A position of 24.3 in 24 pictures gives index 23, so the last picture stays after the end.
  return pictures[static_cast<std::size_t>(std::clamp(*position_, 0.0f, End() - 1))];
}

void VideoPlayer::OnUpdate() {
  // Past this line there is a position: Play sets both, and Stop clears both.
  if (!isPlaying_) return;
  *position_ += Time::Delta() * picturesPerSecond;
  // Without pictures fmod would divide by 0 and give NaN.
  if (loop && !pictures.empty()) position_ = std::fmod(*position_, End());
  isPlaying_ = *position_ < End();
}

}  // namespace tindlewick
