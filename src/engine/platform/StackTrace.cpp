/*
 * Turns the return addresses on the stack into readable names, one line for each frame. StackTrace
 * collects the addresses, FrameName looks each one up in the loaded modules, and Demangle makes
 * symbols readable and shortens them.
 */
#include "engine/platform/StackTrace.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <boost/core/demangle.hpp>
#include <filesystem>
#include <utility>

namespace tindlewick {
namespace {

constexpr int kDeepestStack = 40;

constexpr std::pair<std::string_view, std::string_view> kAbbreviations[] = {
    {"std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string"},
    {"std::basic_string_view<char, std::char_traits<char> >", "std::string_view"},
    {"[abi:cxx11]", ""},
};

std::string FrameName(const void* returnAddress) {
  // The call lies just before the address it returns to, which may already belong to the next function.
  const char* const call = static_cast<const char*>(returnAddress) - 1;
  Dl_info info{};
  if (!dladdr(call, &info)) return "?";
  if (info.dli_sname) return Demangle(info.dli_sname);
  // With the module loaded at 0x400000, a return address of 0x401235 gives "+0x1234".
  return fmt::format("{}+{:#x}", std::filesystem::path(info.dli_fname).filename().string(),
                     call - static_cast<const char*>(info.dli_fbase));
}

}  // namespace

std::string Demangle(const char* name) {
  std::string text = boost::core::demangle(name);
  for (const auto& [full, brief] : kAbbreviations) {
    // The search goes on from the replaced spot, so a brief form must not contain its full one, or
    // this would never end.
    for (auto at = text.find(full); at != std::string::npos; at = text.find(full, at)) {
      text.replace(at, full.size(), brief);
    }
  }
  return text;
}

// Must not be inlined: its return address marks the caller's frame, where the walk starts, and
// inlined it would mark one further out.
[[gnu::noinline]] std::string StackTrace(std::string_view skippedPrefix) {
  std::array<void*, kDeepestStack> stack;
  const auto end = stack.begin() + backtrace(stack.data(), kDeepestStack);

  std::string trace;
  for (auto frame = std::find(stack.begin(), end, __builtin_return_address(0)); frame != end; ++frame) {
    const std::string name = FrameName(*frame);
    // Once a frame is in the trace, later ones are added whatever their prefix.
    if (!trace.empty() || !name.starts_with(skippedPrefix)) trace += "  at " + name + "\n";
  }
  return trace;
}

}  // namespace tindlewick
