#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Whole folders at a time. The file system's errors pass to the caller as std::filesystem::filesystem_error.
namespace tindlewick::FileHelper {

/// Appends the files of `dir`, then those of each subfolder, depth first; each level in the order of the names.
void GetAllFiles(std::vector<std::string>& files, const std::filesystem::path& dir);

/// Deletes everything in `dir`, which stays. Links are removed, never followed.
void CleanDirectory(const std::filesystem::path& dir);

/// Copies the content of `srcDir`, if there is such a folder, over that of `tgtDir`. A target that is the source or
/// lies inside it throws std::invalid_argument.
void CopyDirectory(const std::filesystem::path& srcDir, const std::filesystem::path& tgtDir);

}  // namespace tindlewick::FileHelper
