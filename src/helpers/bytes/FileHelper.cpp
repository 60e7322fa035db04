#include "helpers/bytes/FileHelper.h"

#include <algorithm>
#include <stdexcept>

#include "helpers/StringHelper.h"

namespace tindlewick::FileHelper {
namespace {

namespace fs = std::filesystem;

struct Listing {
  std::vector<fs::path> files;
  std::vector<fs::path> folders;
};

Listing List(const fs::path& dir) {
  Listing listing;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    (entry.is_directory() ? listing.folders : listing.files).push_back(entry.path());
  }
  std::ranges::sort(listing.files);
  std::ranges::sort(listing.folders);
  return listing;
}

/// The full path in lower case, ending in a separator so that only whole components can match.
std::string Comparable(const fs::path& dir) {
  return StringHelper::ToLower((fs::weakly_canonical(fs::absolute(dir)) / "").string());
}

}  // namespace

void GetAllFiles(std::vector<std::string>& files, const fs::path& dir) {
  const Listing listing = List(dir);
  files.insert(files.end(), listing.files.begin(), listing.files.end());
  for (const fs::path& folder : listing.folders) GetAllFiles(files, folder);
}

void CleanDirectory(const fs::path& dir) {
  const Listing listing = List(dir);
  for (const fs::path& folder : listing.folders) fs::remove_all(folder);
  for (const fs::path& file : listing.files) fs::remove(file);
}

void CopyDirectory(const fs::path& srcDir, const fs::path& tgtDir) {
  if (Comparable(tgtDir).starts_with(Comparable(srcDir))) throw std::invalid_argument("父目录不能拷贝到子目录！");
  if (!fs::is_directory(srcDir)) return;

  fs::create_directories(tgtDir);
  const Listing listing = List(srcDir);
  for (const fs::path& file : listing.files) {
    fs::copy_file(file, tgtDir / file.filename(), fs::copy_options::overwrite_existing);
  }
  for (const fs::path& folder : listing.folders) CopyDirectory(folder, tgtDir / folder.filename());
}

}  // namespace tindlewick::FileHelper
