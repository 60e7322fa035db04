#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tindlewick {

/// Small values that outlast the run: integers, floats and texts under keys, in one file. Main thread only.
/// A key holds one value; reading it as another type gives the fallback.
class StoredSettings {
 public:
  /// A longer file, or one that is no regular file, is moved aside unread and the settings start empty.
  static constexpr std::uintmax_t kLongestFile = 8 << 20;

  /// Reads the file, if there is one. Of a damaged file every whole entry is used, and the file is kept beside the new
  /// one. A file that cannot be read at all is left alone, and nothing is saved in this run.
  explicit StoredSettings(std::filesystem::path file);
  ~StoredSettings();
  StoredSettings(const StoredSettings&) = delete;
  StoredSettings& operator=(const StoredSettings&) = delete;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Replaces the file atomically if anything has changed, and tells whether all is on disk now. A failure leaves the
  /// old file whole and is tried again by the next call; only the first of a run of failures is logged.
  bool Save();

 private:
  /// A float is held and stored as its bits, so that every one compares and comes back exactly.
  using FloatBits = std::uint32_t;
  using Value = std::variant<int, FloatBits, std::string>;
  enum class FileState { Sound, Damaged, Unreadable };

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  /// Takes every whole entry, and tells whether the content was whole too.
  std::optional<std::string> ReadOrKeepAside();
  bool Parse(std::string_view content);
  bool ParseEntry(std::string_view line);
  std::string Format() const;
  void ReplaceDamagedFile();

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  FileState fileState_ = FileState::Sound;
  bool changed_ = false;
  bool failing_ = false;
};

}  // namespace tindlewick
