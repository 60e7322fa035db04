/*
 * Keeps values in a map, fills it from a text file at construction and writes the whole file again
 * when something has changed. Changes to the map mark changed_; Save formats the map and hands the
 * text to the FileWriter, whose answer comes back through Landed, or through Replaced when a
 * damaged file had to make way. landings_ counts the answers still due, and fileState_ decides
 * whether Save writes, replaces or refuses. Failures go to SaveHealth under this object's address,
 * so the destructor must withdraw it.
 */
#include "engine/platform/StoredSettings.h"

#include <fmt/core.h>

#include <bit>
#include <charconv>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/PlayerFiles.h"
#include "engine/platform/SaveHealth.h"
#include "engine/scene/Guarded.h"
#include "helpers/DamagedKeys.h"
#include "helpers/FileWriter.h"

// The file is a header line, a line "type<TAB>key<TAB>value" for each entry and an end line, which gives a cut-off file
// away. Entries stand alone, so damage costs only the lines it touches. Control characters and "%" are written "%xx".

namespace tindlewick {
namespace {

// A file with another first line counts as damaged, though its whole entries are still taken.
constexpr std::string_view kHeader = "tindlewick stored settings 1";
constexpr std::string_view kEnd = "end";
constexpr int kHex = 16;

// Takes an unsigned char so that UTF-8 bytes from 0x80 up, negative as signed chars, do not count
// as below a space.
bool IsControl(unsigned char c) { return c < ' ' || c == 0x7f; }

/// Removes the text up to and including `separator`, and returns what stood before it.
std::optional<std::string_view> TakeUntil(std::string_view& text, char separator) {
  // Without the separator the text stays as it is, which lets Parse see an unfinished last line.
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view taken = text.substr(0, at);
  text.remove_prefix(at + 1);
  return taken;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text, int base) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  // The number must fill the text: "12x", an empty text and a value out of range all fail.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsControl(c) || c == '%') {
      // A tab or line break left as it is would split the entry, and a bare "%" would read as a
      // code, so "50%" becomes "50%25".
      escaped += fmt::format("%{:02x}", int{c});
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::optional<std::string> Unescape(std::string_view escaped) {
  std::string text;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (IsControl(escaped[i])) return std::nullopt;
    if (escaped[i] != '%') {
      text += escaped[i];
      continue;
    }
    const std::string_view digits = escaped.substr(i + 1, 2);
    const auto code = ParseNumber<unsigned char>(digits, kHex);
    // A "%4" at the end yields one digit, which parses but is refused here.
    if (!code || digits.size() != 2) return std::nullopt;
    text += static_cast<char>(*code);
    i += digits.size();
  }
  return text;
}

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path file) : file_(std::move(file)) {
  // A write of the file may still be on its way.
  FileWriter::Finish();
  try {
    const PlayerFiles::Found found =
        PlayerFiles::ReadOrKeepAside(file_, kLongestFile, " and the settings start afresh");
    // A file takes the place of one moved aside, as of a damaged one.
    changed_ = found.keptAside;
    if (!found.content || Parse(*found.content)) return;
    fileState_ = FileState::Damaged;
    changed_ = true;
    Save();
  } catch (const std::system_error& error) {
    fileState_ = FileState::Unreadable;
    Log::Error(fmt::format("stored settings will not be saved in this run: {}", error.what()));
  }
}

StoredSettings::~StoredSettings() {
  // What a listener throws as the writer finishes is logged: a destructor never throws.
  if (!HasLanded()) Guarded(FileWriter::Finish);
  // Last, because an answer that arrives during Finish may report a failure under this address
  // once more.
  SaveHealth::Forget(this);
}

template <class T>
const T* StoredSettings::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
  const FloatBits* bits = Find<FloatBits>(key);
  return bits ? std::bit_cast<float>(*bits) : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) { Set(key, value); }

void StoredSettings::SetFloat(std::string_view key, float value) { Set(key, std::bit_cast<FloatBits>(value)); }

void StoredSettings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void StoredSettings::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  // Compares type and value; float bits tell 0.0 from -0.0 and find a NaN equal to itself, which
  // floats would not.
  if (found != values_.end() && found->second == value) return;
  values_[std::string(key)] = std::move(value);
  changed_ = true;
}

bool StoredSettings::HasKey(std::string_view key) const { return values_.contains(key); }

void StoredSettings::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) changed_ = true;
}

void StoredSettings::DeleteAll() {
  if (!values_.empty()) changed_ = true;
  values_.clear();
}

void StoredSettings::KeepAsideDamagedKeys(std::span<const std::string_view> expected) {
  for (const DamagedKeys::Found& found : DamagedKeys::Find(values_, expected)) {
    std::string aside;
    // The name must be free: inserting a node under a taken key would leave the map unchanged and
    // lose the value.
    for (int number = 1; aside.empty() || HasKey(aside); ++number) {
      aside = fmt::format("{}.damaged-{}", found.AsideName(), number);
    }
    // Extracting the node renames the key without copying the value or changing its type.
    auto entry = values_.extract(found.stored);
    entry.key() = aside;
    values_.insert(std::move(entry));
    changed_ = true;
    Log::Error("the stored settings' " + DamagedKeys::Told(found, aside));
  }
}

bool StoredSettings::Save() {
  // With nothing to write, the answer rests on the last write that ended.
  if (!changed_) return !failing_;
  if (fileState_ == FileState::Unreadable) {
    // Told at the start already; the screens still show that progress is not saved.
    SaveHealth::Report(this, false, file_.string());
    return false;
  }
  // A second replacement of the damaged file would keep its successor aside.
  if (fileState_ == FileState::Damaged && !HasLanded()) return !failing_;
  // Cleared before the hand-over, so that a change made while the write is under way marks it
  // again.
  changed_ = false;
  ++landings_;
  if (fileState_ == FileState::Damaged) {
    // The task holds its own copies of path and text, and so touches nothing of this object on the
    // writer's thread.
    FileWriter::Add(file_, [file = file_, content = Format()] { PlayerFiles::ReplaceDamaged(file, content); },
                    {this, &StoredSettings::Replaced});
  } else {
    FileWriter::Write(file_, Format(), {this, &StoredSettings::Landed});
  }
  return !failing_;
}

void StoredSettings::Landed(const std::exception* failure) {
  --landings_;
  if (failure) {
    changed_ = true;
    if (!std::exchange(failing_, true)) Log::Error(fmt::format("stored settings are not saved: {}", failure->what()));
    SaveHealth::Report(this, false, file_.string());
    return;
  }
  failing_ = false;
  SaveHealth::Report(this, true);
}

void StoredSettings::Replaced(const std::exception* failure) {
  // Set before Save runs below, which would otherwise replace the new file as if it were damaged.
  // After a failure the state stays Damaged, and a later Save tries the replacement again.
  if (!failure) fileState_ = FileState::Sound;
  Landed(failure);
  // What changed meanwhile has waited for the replacement.
  if (!failure) Save();
}

bool StoredSettings::Parse(std::string_view content) {
  bool whole = content.starts_with(kHeader);
  bool ended = false;
  while (const auto line = TakeUntil(content, '\n')) {
    // Holds for the latest line, so a line after the end line, or a cut at a line break before it,
    // leaves the content damaged.
    ended = *line == kEnd;
    if (!ended && *line != kHeader && !ParseEntry(*line)) whole = false;
  }
  return whole && ended && content.empty();
}

bool StoredSettings::ParseEntry(std::string_view line) {
  const auto type = TakeUntil(line, '\t');
  const auto escapedKey = TakeUntil(line, '\t');
  const auto key = escapedKey ? Unescape(*escapedKey) : std::nullopt;
  if (!key) return false;

  // Tests that a value was parsed, so 0 is taken. A second entry for a key fails: the first one
  // stays and the file counts as damaged.
  const auto take = [&](const auto& value) { return value && values_.emplace(*key, *value).second; };
  if (type == "int") return take(ParseNumber<int>(line, 10));
  if (type == "float") return take(ParseNumber<FloatBits>(line, kHex));
  return type == "text" && take(Unescape(line));
}

std::string StoredSettings::Format() const {
  std::string content = fmt::format("{}\n", kHeader);
  for (const auto& [key, value] : values_) {
    if (const int* number = std::get_if<int>(&value)) {
      content += fmt::format("int\t{}\t{}\n", Escape(key), *number);
    } else if (const FloatBits* bits = std::get_if<FloatBits>(&value)) {
      // Eight hex digits of the bits: 1.0 is written 3f800000, which ParseEntry reads back
      // exactly.
      content += fmt::format("float\t{}\t{:08x}\n", Escape(key), *bits);
    } else {
      content += fmt::format("text\t{}\t{}\n", Escape(key), Escape(std::get<std::string>(value)));
    }
  }
  return content + fmt::format("{}\n", kEnd);
}

}  // namespace tindlewick
