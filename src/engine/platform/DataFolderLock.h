#pragma once

#include <filesystem>
#include <stdexcept>

namespace tindlewick {

/// Keeps a data folder for one running game: two games that saved into one folder would each overwrite what the other
/// won. The lock sits on the folder itself, so a game that is refused writes nothing there, and the system lets go of
/// it when the process ends, however it ends, so a killed game leaves nothing behind. A forked child does not keep it.
class DataFolderLock {
 public:
  /// Another game holds the folder.
  class InUse : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  /// Holds nothing.
  DataFolderLock() = default;
  /// Takes the folder, which must exist, or throws InUse. Where the system cannot lock it (a file system without
  /// locks, a folder that cannot be opened), throws std::system_error.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  bool IsHeld() const { return descriptor_ >= 0; }

 private:
  void Release() noexcept;

  int descriptor_ = -1;
  /// The process that took it: a forked child's copy is not its own.
  int owner_ = -1;
};

}  // namespace tindlewick
