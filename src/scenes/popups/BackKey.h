#pragma once

namespace tindlewick {

class Button;
class ScenePopup;

/// Who takes a press of the back key on the scene-based screens. A press acts once: the frontmost open popup takes it
/// and closes, whichever it is, and only with no popup open does the screen beneath, as its menu button. What closing
/// means is the popup's own: the pack offer takes the offer, the shop waits while a video is pending, and the start
/// screen's conflict popup waits for an answer. The privacy consent popup, which lies above them all, takes the press
/// before any of them.
namespace BackKey {

/// This frame's press, for `popup` when it is the frontmost open one.
bool TakeForPopup(const ScenePopup& popup);
/// This frame's press, for the screen, when no popup is open and the screen's menu button takes taps.
bool TakeForScreen(const Button& menuButton);

}  // namespace BackKey
}  // namespace tindlewick
