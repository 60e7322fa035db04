#pragma once

#include <string>
#include <string_view>

namespace tindlewick {

/// The readable form of a symbol or of a type's name; anything else comes back as it is.
std::string Demangle(const char* name);

/// The caller's stack, innermost first, a line for each frame. The innermost frames whose names begin with
/// `skippedPrefix` are left out. A function that is not exported shows as "program+0xoffset", ready for addr2line.
std::string StackTrace(std::string_view skippedPrefix);

}  // namespace tindlewick
