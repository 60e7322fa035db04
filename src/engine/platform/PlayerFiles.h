#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The one rule for a player's file that the game cannot use: one that is damaged, no regular file (a pipe, a device,
/// a folder) or longer than its kind may be. Nothing of it is thrown away: it moves beside itself to the first free
/// "NAME.damaged-N", and the log tells it as an error in one form, "WHY; it is kept as ASIDE AND THEN". Every store
/// reads its file and moves it aside through here. It lives in the engine, beside the stored settings, the lowest
/// store, so that the stores of every layer above reach it too.
namespace tindlewick::PlayerFiles {

/// What reading a player's file found.
struct Found {
  /// The whole file; none when there is none, or when it was moved aside unread.
  std::optional<std::string> content;
  bool keptAside = false;
};

/// Reads a player's file of at most `longest` bytes. One that is unfit to read is moved aside unread and logged,
/// ending with `andThen` (" and the list starts empty"). Any other failure throws std::system_error.
Found ReadOrKeepAside(const std::filesystem::path& path, std::uintmax_t longest, std::string_view andThen = {});

/// Moves what stands at `path` aside, logs "WHY; it is kept as ASIDE AND THEN" and returns the name it now has.
std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view why, std::string_view andThen = {});

/// Replaces a damaged file by `content` and keeps the damaged one aside. It makes way only once its successor is on
/// disk, or a full disk would cost what was still readable in it. Runs on the file writer's thread.
void ReplaceDamaged(const std::filesystem::path& path, std::string_view content);

/// Writes what a damaged file held under such a name beside it, leaving the file in place until it is replaced; the
/// store has told of the damage when it read it.
std::filesystem::path KeepCopy(const std::filesystem::path& path, std::string_view content);

}  // namespace tindlewick::PlayerFiles
