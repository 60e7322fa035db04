#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// File handling for what the player must not lose. Failures throw std::system_error.
namespace tindlewick::SafeFile {

/// The whole file, or none when it does not exist. A file that exists but cannot be read throws.
std::optional<std::string> Read(const std::filesystem::path& path);

/// A player's file that is no regular file, or one larger than its kind may be. It was not read.
class Unfit : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The whole of a player's file, or none when it does not exist. Only a regular file of at most `longest` bytes is
/// read, and nothing waits: a pipe, a device or a longer file throws Unfit, any other failure std::system_error.
/// The stores read through `PlayerFiles` in the engine, which moves an unfit file aside and says so.
std::optional<std::string> ReadPlayerFile(const std::filesystem::path& path, std::uintmax_t longest);

/// Appends to a player's file, made if missing; one that is no regular file throws Unfit, and nothing waits.
void AppendPlayerFile(const std::filesystem::path& path, std::string_view content);

/// Replaces the file so that a crash or a failure at any moment leaves either the old or the new content whole.
/// Missing folders are created.
void Write(const std::filesystem::path& path, std::string_view content);

/// Whether a name from outside may become one component of a path: no separators, no "..", no control characters.
bool IsPlainName(std::string_view name);
/// The name itself if it is plain; any other throws std::invalid_argument.
std::string PlainName(std::string_view name);

}  // namespace tindlewick::SafeFile
