/*
 * Takes the calls of screens that ask for motion and drops them: the bodies are empty, so neither
 * the node nor the RCTweenObject is read. The easing names are plain text, which RCTweenObject
 * copies into its easeType and the scale and fade shortcuts take directly. A caller that needs the
 * end state has to set it itself, as SimpleProgressBar::SetProgress does when it does not animate.
 */
#pragma once

#include <string_view>

#include "widgets/tweens/RCTweenObject.h"

/// The tweens that the scene-based screens ask for. By design every operation does nothing: the target stays as it is
/// and no callback is called. For motion, use Tweens or SampleTweenVaule.
namespace tindlewick::RCTween {

// Being inline, each name is one object in the whole program, however many source files include
// the header. The text repeats the part after EaseType_; it is this text, not the constant, that
// ends up in RCTweenObject::easeType and its map.
inline constexpr std::string_view EaseType_easeInQuad = "easeInQuad";
inline constexpr std::string_view EaseType_easeOutQuad = "easeOutQuad";
inline constexpr std::string_view EaseType_easeInOutQuad = "easeInOutQuad";
inline constexpr std::string_view EaseType_easeInCubic = "easeInCubic";
inline constexpr std::string_view EaseType_easeOutCubic = "easeOutCubic";
inline constexpr std::string_view EaseType_easeInOutCubic = "easeInOutCubic";
inline constexpr std::string_view EaseType_easeInQuart = "easeInQuart";
inline constexpr std::string_view EaseType_easeOutQuart = "easeOutQuart";
inline constexpr std::string_view EaseType_easeInOutQuart = "easeInOutQuart";
inline constexpr std::string_view EaseType_easeInQuint = "easeInQuint";
inline constexpr std::string_view EaseType_easeOutQuint = "easeOutQuint";
inline constexpr std::string_view EaseType_easeInOutQuint = "easeInOutQuint";
inline constexpr std::string_view EaseType_easeInSine = "easeInSine";
inline constexpr std::string_view EaseType_easeOutSine = "easeOutSine";
inline constexpr std::string_view EaseType_easeInOutSine = "easeInOutSine";
inline constexpr std::string_view EaseType_easeInExpo = "easeInExpo";
inline constexpr std::string_view EaseType_easeOutExpo = "easeOutExpo";
inline constexpr std::string_view EaseType_easeInOutExpo = "easeInOutExpo";
inline constexpr std::string_view EaseType_easeInCirc = "easeInCirc";
inline constexpr std::string_view EaseType_easeOutCirc = "easeOutCirc";
inline constexpr std::string_view EaseType_easeInOutCirc = "easeInOutCirc";
// The same text as the default ease of RCTweenObject, which spells it out because its header is
// included by this one and cannot see the constant. Change both together.
inline constexpr std::string_view EaseType_linear = "linear";
inline constexpr std::string_view EaseType_spring = "spring";
inline constexpr std::string_view EaseType_easeInBounce = "easeInBounce";
inline constexpr std::string_view EaseType_easeOutBounce = "easeOutBounce";
inline constexpr std::string_view EaseType_easeInOutBounce = "easeInOutBounce";
inline constexpr std::string_view EaseType_easeInBack = "easeInBack";
inline constexpr std::string_view EaseType_easeOutBack = "easeOutBack";
inline constexpr std::string_view EaseType_easeInOutBack = "easeInOutBack";
inline constexpr std::string_view EaseType_easeInElastic = "easeInElastic";
inline constexpr std::string_view EaseType_easeOutElastic = "easeOutElastic";
inline constexpr std::string_view EaseType_easeInOutElastic = "easeInOutElastic";

// The parameter names stand in comments so that an unused one draws no warning. Tweens started
// through SampleTweenVaule are not touched; those end with their host's routine.
inline void Stop(Node* /*target*/, bool /*stopTweenOnChildren*/ = false) {}

// The target may be null, since nothing reads it. The object is taken by const reference, so a
// caller can build it within the call.
inline void MoveFrom(Node* /*target*/, const RCTweenObject&) {}
inline void MoveTo(Node* /*target*/, const RCTweenObject&) {}
inline void MoveBy(Node* /*target*/, const RCTweenObject&) {}
inline void ScaleFrom(Node* /*target*/, const RCTweenObject&) {}
inline void ScaleTo(Node* /*target*/, const RCTweenObject&) {}
inline void ScaleBy(Node* /*target*/, const RCTweenObject&) {}
inline void FadeFrom(Node* /*target*/, const RCTweenObject&) {}
inline void FadeTo(Node* /*target*/, const RCTweenObject&) {}
inline void RotateFrom(Node* /*target*/, const RCTweenObject&) {}
inline void RotateTo(Node* /*target*/, const RCTweenObject&) {}
inline void RotateBy(Node* /*target*/, const RCTweenObject&) {}

// Two bare floats are easy to swap: time comes before delay, as in the constructor of
// RCTweenObject.
inline void ScaleIn(Node* /*target*/, float /*time*/, float /*delay*/,
                    std::string_view /*easeType*/ = EaseType_linear) {}
inline void ScaleOut(Node* /*target*/, float /*time*/, float /*delay*/,
                     std::string_view /*easeType*/ = EaseType_linear) {}
inline void FadeIn(Node* /*target*/, float /*time*/, float /*delay*/, std::string_view /*easeType*/ = EaseType_linear,
                   float /*alpha*/ = 1) {}
inline void FadeOut(Node* /*target*/, float /*time*/, float /*delay*/, std::string_view /*easeType*/ = EaseType_linear,
                    float /*alpha*/ = 0) {}

}  // namespace tindlewick::RCTween
