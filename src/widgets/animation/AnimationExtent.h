#pragma once

#include <concepts>
#include <string_view>

#include "engine/animation/Animation.h"

/// Plays, reverses and stops clips. An empty name means the default clip; without the component or the clip, nothing
/// happens.
namespace tindlewick::AnimationExtent {

/// Forwards from the clip's start, whatever the sign of `speed`.
void OrderPlay(Animation* animation, std::string_view clipName = {}, float speed = 1);
/// Backwards from the clip's end, whatever the sign of `speed`.
void ReserverPlay(Animation* animation, std::string_view clipName = {}, float speed = 1);
/// An empty name stops whichever clip plays. With `isRest` the nodes take the clip's first pose.
void MyStop(Animation* animation, std::string_view clipName = {}, bool isRest = false);
/// A template, or a clip name in quotes would be taken for the flag.
void MyStop(Animation* animation, std::same_as<bool> auto isRest) { MyStop(animation, {}, isRest); }

}  // namespace tindlewick::AnimationExtent

/// The welcome screen only ever plays default clips.
namespace tindlewick::WelcomeUI::AnimationExtent {

inline void OrderPlay(Animation* animation) { tindlewick::AnimationExtent::OrderPlay(animation); }
inline void ReserverPlay(Animation* animation) { tindlewick::AnimationExtent::ReserverPlay(animation); }

}  // namespace tindlewick::WelcomeUI::AnimationExtent
