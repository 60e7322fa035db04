#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "helpers/Handle.h"

namespace tindlewick {

/// Small values that outlast the run: integers, floats and texts under keys, in one file, which the FileWriter writes.
/// Main thread only. A key holds one value; reading it as another type gives the fallback.
class StoredSettings : public Trackable {
 public:
  /// A longer file, or one that is no regular file, is moved aside unread and the settings start empty.
  static constexpr std::uintmax_t kLongestFile = 8 << 20;

  /// Reads the file, if there is one. Of a damaged file every whole entry is used, and the file is kept beside the new
  /// one. A file that cannot be read at all is left alone, and nothing is saved in this run.
  explicit StoredSettings(std::filesystem::path file);
  StoredSettings(const StoredSettings&) = delete;
  StoredSettings& operator=(const StoredSettings&) = delete;
  /// Waits for the writes that it has handed over, and fails no longer.
  ~StoredSettings();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Moves each entry whose key is none of `expected` but a changed form of one that is missing (DamagedKeys) to a free
  /// key "KEY.damaged-N" of the key it stands for, as it stands, and logs it as an error: so what the key held starts
  /// afresh, as from a damaged value, and nothing of it is lost.
  void KeepAsideDamagedKeys(std::span<const std::string_view> expected);

  /// Hands the file writer what has changed, which replaces the file atomically, and tells whether that reaches the
  /// disk as far as is known: false for a file that is not saved in this run, and while the last write that ended had
  /// failed. A failure leaves the old file whole and is handed over again by the next call; only the first of a run
  /// of failures is logged.
  bool Save();
  /// Every write that Save handed over has ended, held or failed. It changes only where the frame takes the writer's
  /// answers, so all of a frame sees the same.
  bool HasLanded() const { return landings_ == 0; }

 private:
  /// A float is held and stored as its bits, so that every one compares and comes back exactly.
  using FloatBits = std::uint32_t;
  using Value = std::variant<int, FloatBits, std::string>;
  enum class FileState { Sound, Damaged, Unreadable };

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  /// Takes every whole entry, and tells whether the content was whole too.
  bool Parse(std::string_view content);
  bool ParseEntry(std::string_view line);
  std::string Format() const;
  void Landed(const std::exception* failure);
  void Replaced(const std::exception* failure);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  FileState fileState_ = FileState::Sound;
  bool changed_ = false;
  bool failing_ = false;
  /// Writes handed over whose end has not been told.
  int landings_ = 0;
};

}  // namespace tindlewick
