/*
 * Brings failures to the player through the scene's notice popup, and opens outside addresses with
 * that notice as the answer to a failure.
 */
#include "scenes/popups/UINoticePopup.h"

#include "engine/Engine.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "services/common/PCF.h"

namespace tindlewick {
namespace {

constexpr char kLoginFailedTitle[] = "NOT CONNECTED";
constexpr char kLoginFailed[] = "The login did not work.\nPlease try again.";

}  // namespace

void UINoticePopup::Tell(const std::string& title, const std::string& text) {
  const auto notices = World::I().FindComponents<UINoticePopup>(true);
  if (notices.empty()) return Log::Warning(title + ": " + text);
  notices.front()->Show(title, text);
}

void UINoticePopup::TellLoginFailed() { Tell(kLoginFailedTitle, kLoginFailed); }

void UINoticePopup::Show(const std::string& title, const std::string& text) {
  ScenePopup::Show();
  titleText->text = title;
  bodyText->text = text;
}

void SceneLinks::Open(const std::string& address) {
  // The callback keeps its own copy of the address, so it does not depend on the caller's string
  // if it runs after Open has returned.
  Engine::I().GetDesktop().OpenAddress(
      address, [address] { UINoticePopup::Tell(PCF::kNotOpenedTitle, PCF::NotOpenedText(address)); });
}

}  // namespace tindlewick
