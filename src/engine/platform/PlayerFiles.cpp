/*
 * Reads and replaces players' files so that an unfit or damaged one ends up under a free name
 * instead of being overwritten. Files are moved by renames within one folder, which copy no data.
 */
#include "engine/platform/PlayerFiles.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "helpers/SafeFile.h"

namespace tindlewick::PlayerFiles {
namespace {

namespace fs = std::filesystem;

/// A name beside the file that overwrites nothing, not even a dangling link.
fs::path FreeNameBeside(const fs::path& path) {
  for (int number = 1;; ++number) {
    fs::path aside = path.string() + ".damaged-" + std::to_string(number);
    // With NAME.damaged-1 taken, the loop gives NAME.damaged-2; a rename onto a taken name would
    // replace that file.
    if (!fs::exists(fs::symlink_status(aside))) return aside;
  }
}

}  // namespace

Found ReadOrKeepAside(const fs::path& path, std::uintmax_t longest, std::string_view andThen) {
  try {
    return {.content = SafeFile::ReadPlayerFile(path, longest)};
  } catch (const SafeFile::Unfit& unfit) {
    KeepAside(path, unfit.what(), andThen);
    return {.keptAside = true};
  }
}

fs::path KeepAside(const fs::path& path, std::string_view why, std::string_view andThen) {
  fs::path aside = FreeNameBeside(path);
  fs::rename(path, aside);
  // Logged after the rename, so a rename that throws claims no kept file.
  Log::Error(fmt::format("{}; it is kept as {}{}", why, aside.string(), andThen));
  return aside;
}

void ReplaceDamaged(const fs::path& path, std::string_view content) {
  const fs::path successor = path.string() + ".new";
  SafeFile::Write(successor, content);
  // Nothing may stand at the path by now; then the successor simply takes the name.
  if (fs::exists(path)) KeepAside(path, path.string() + " was damaged");
  fs::rename(successor, path);
}

fs::path KeepCopy(const fs::path& path, std::string_view content) {
  fs::path aside = FreeNameBeside(path);
  SafeFile::Write(aside, content);
  return aside;
}

}  // namespace tindlewick::PlayerFiles
