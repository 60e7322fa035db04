#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "scenes/popups/ClosingPopup.h"

namespace tindlewick {

/// Tells the player, in the scene's popup frame, of something that did not work: a page that could not be opened, a
/// login that failed. Each scene has one, above its other popups.
class UINoticePopup : public ClosingPopup {
 public:
  /// Shows the notice of the scene; without one in the scene, the text goes to the log.
  static void Tell(const std::string& title, const std::string& text);
  /// The cloud login did not work; the button that started it stays for another try.
  static void TellLoginFailed();

  using ClosingPopup::Show;
  void Show(const std::string& title, const std::string& text);
  void OkButtonPressed() { CloseButtonPressed(); }

  Handle<Text> titleText;
  Handle<Text> bodyText;

  TEMPLATE_FIELDS(UINoticePopup, Component, titleText, bodyText, OkButtonPressed, CloseButtonPressed)
};

/// Every address that the scenes open outside the game goes through here: one that cannot be opened, as where the
/// system has no browser, is told in the scene's notice, with the address to type elsewhere.
namespace SceneLinks {
void Open(const std::string& address);
}

}  // namespace tindlewick
