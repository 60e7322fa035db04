/*
 * Opens outside addresses through the desktop and shows an error tip for those that fail.
 */
#include "frontend/common/PanelLinks.h"

#include "engine/Engine.h"
#include "engine/platform/Desktop.h"
#include "frontend/overlay/TipUIManagerCtrl.h"
#include "services/common/PCF.h"

namespace tindlewick::PanelLinks {

void Open(const std::string& address) {
  // The callback holds its own copy of the address, as it may outlive this call.
  Engine::I().GetDesktop().OpenAddress(address, [address] { TellNotOpened(address); });
}

void TellNotOpened(const std::string& address) {
  TipUIManagerCtrl::I().ShowErrorTip(PCF::NotOpenedText(address), {}, PCF::kNotOpenedTitle);
}

}  // namespace tindlewick::PanelLinks
