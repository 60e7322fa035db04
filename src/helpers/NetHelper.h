#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tindlewick::NetHelper {

/// The addresses that the device's own host name resolves to. A failed look-up throws std::runtime_error.
std::vector<std::string> GetAddressIPs();

/// Exactly `length` numbers of a dotted version, 0 for a part that is missing or no number. Empty for an empty text.
std::vector<int> VesrionCode(std::string_view src, int length);

/// Whether `server` names a newer version than `local`, by their first three numbers.
bool NeedUpdate(std::string_view local, std::string_view server);

}  // namespace tindlewick::NetHelper
