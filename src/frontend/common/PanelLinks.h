#pragma once

#include <string>

namespace tindlewick::PanelLinks {

/// Every address that the panels open outside the game goes through here: one that cannot be opened, as where the
/// system has no browser, is told in the overlay's window, with the address to type elsewhere.
void Open(const std::string& address);
/// The window alone, for an address that another way could not open.
void TellNotOpened(const std::string& address);

}  // namespace tindlewick::PanelLinks
