#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "helpers/DateTime.h"

/// The one form of the points in time that the scene front end keeps in stored settings: local time as
/// "2026-03-09 14:05:30", which sorts as it reads and parses the same on every device.
namespace tindlewick::StoredTime {

std::string Format(DateTime localTime);
/// Empty for an empty text and for one that is not of that form.
std::optional<DateTime> Parse(std::string_view text);

/// The stored text under `key`, read as a point in time.
std::optional<DateTime> Read(std::string_view key);
void Write(std::string_view key, DateTime localTime);

}  // namespace tindlewick::StoredTime
