#pragma once

#include <string>
#include <string_view>

namespace tindlewick {

/// A "mailto:" address in which no value can pass for anything but itself.
std::string MailLink(std::string_view to, std::string_view subject, std::string_view body);

}  // namespace tindlewick
