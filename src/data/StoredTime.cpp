/*
 * Turns local times into text and back for the stored settings; `Read` and `Write` add only the
 * key to `Parse` and `Format`.
 */
#include "data/StoredTime.h"

#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "helpers/time/TimeText.h"

namespace tindlewick::StoredTime {
namespace {

// `Parse` spells out this same pattern field by field, so the two must change together.
constexpr char kFormat[] = "yyyy-MM-dd HH:mm:ss";

}  // namespace

std::string Format(DateTime localTime) { return localTime.ToString(kFormat); }

std::optional<DateTime> Parse(std::string_view text) {
  TimeText::Scanner scan(text);
  const int year = scan.Number(4, 4);
  scan.Expect("-");
  const int month = scan.Number(2, 2);
  scan.Expect("-");
  const int day = scan.Number(2, 2);
  scan.Expect(" ");
  const int hour = scan.Number(2, 2);
  scan.Expect(":");
  const int minute = scan.Number(2, 2);
  scan.Expect(":");
  const int second = scan.Number(2, 2);
  if (!scan.Succeeded()) return std::nullopt;
  // Digits in the right places may still name no real date, such as 2026-02-30; that ends as an
  // empty result too.
  try {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Local);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

std::optional<DateTime> Read(std::string_view key) { return Parse(Engine::I().Stored().GetString(key)); }

void Write(std::string_view key, DateTime localTime) { Engine::I().Stored().SetString(key, Format(localTime)); }

}  // namespace tindlewick::StoredTime
