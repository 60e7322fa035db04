#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "helpers/bytes/Bytes.h"

/// One user's values under keys: read from memory, and written to one file by the FileWriter, whole and atomically, 16
/// frames after the first of a burst of changes, or when the app is paused or quits. Main thread only.
namespace tindlewick::AccountDataManager {

/// A file beyond this, or one that is no regular file, is moved aside unread and the store starts empty.
inline constexpr std::uintmax_t kLongestFile = 32 << 20;

/// Opens the user's store, unless one is open. A damaged file is kept beside the new one, and what can be read of it
/// is used; one that cannot be read at all is never written over. A key that the game expects (a record's, the
/// done-once flags', the save events') with a byte or two changed is damage too: its value is kept aside as that key's
/// "KEY.damaged-N", and what the key held starts afresh. Throws std::invalid_argument for a name that is not plain.
void Init(std::string_view useId, std::string_view fileName = {});
bool isInit();
/// With `isSaveData` it waits until the file is written.
void Close(bool isSaveData = true);

/// The folder of all users, and that of the current one.
std::filesystem::path accountDataDir();
std::filesystem::path fileDir();

/// A key, text or byte run of more than 65,535 bytes throws std::length_error and changes nothing. An empty text and
/// absent bytes stay out of the file.
void SetLong(std::string_view key, std::int64_t value, bool isSave = true);
void SetInt(std::string_view key, std::int64_t value, bool isSave = true);
void SetDouble(std::string_view key, double value, bool isSave = true);
void SetFloat(std::string_view key, float value, bool isSave = true);
void SetString(std::string_view key, std::string_view value, bool isSave = true);
void SetBytes(std::string_view key, std::optional<Bytes> value, bool isSave = true);

/// A key that holds another type gives the default.
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = -1);
int GetInt(std::string_view key, int defaultValue = -1);
double GetDouble(std::string_view key, double defaultValue = -1);
float GetFloat(std::string_view key, float defaultValue = -1);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
std::optional<Bytes> GetBytes(std::string_view key, std::optional<Bytes> defaultValue = std::nullopt);

bool HasKey(std::string_view key);
/// Whether the key is missing, or was first stored more than `outTime` seconds ago.
bool CheckIsOutTime(std::string_view key, double outTime, bool isOutTimeDelete = false, bool isSave = false);

/// Asks for the delayed rewrite.
void SaveData();

/// Moves a value that its owner cannot read to a free key ("key.damaged-1", ...), and logs why.
void KeepAside(std::string_view key, std::string_view reason);

void DeleteKey(std::string_view key, bool isSave = true);
/// Empties the store and its file.
void DeleteAll();
/// Deletes the files of all users; an open store keeps its values.
void Clearn();

}  // namespace tindlewick::AccountDataManager
