/*
 * Expresses direction as the sign of the speed given to Animation, dropping the caller's own sign:
 * -2 becomes 2 in OrderPlay and stays -2 in ReserverPlay.
 */
#include "widgets/animation/AnimationExtent.h"

namespace tindlewick::AnimationExtent {

void OrderPlay(Animation* animation, std::string_view clipName, float speed) {
  if (animation) animation->Play(clipName, std::abs(speed));
}

void ReserverPlay(Animation* animation, std::string_view clipName, float speed) {
  if (animation) animation->Play(clipName, -std::abs(speed));
}

void MyStop(Animation* animation, std::string_view clipName, bool isRest) {
  const AnimationClip* const clip = animation ? animation->FindClip(clipName) : nullptr;
  if (!clip) return;
  // Playing the clip is what sets its first pose, so this comes before the stop.
  if (isRest) animation->Play(clipName);
  if (clipName.empty() || animation->Playing() == clip) animation->Stop();
}

}  // namespace tindlewick::AnimationExtent
