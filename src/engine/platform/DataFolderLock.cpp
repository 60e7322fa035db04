#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace tindlewick {
namespace {

/// The descriptors of the locks that this process holds. A forked child closes its copies at once: kept, they would
/// hold the folder for as long as the child lives, even once its parent's game is gone.
class Held {
 public:
  static Held& I() {
    // Never destroyed, so that a lock that outlives the statics can still let go.
    static Held& held = *new Held;
    return held;
  }

  void Add(int descriptor) {
    const std::scoped_lock lock(mutex_);
    descriptors_.push_back(descriptor);
  }
  void Remove(int descriptor) {
    const std::scoped_lock lock(mutex_);
    std::erase(descriptors_, descriptor);
  }

 private:
  Held() { pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild); }

  static void BeforeFork() { I().mutex_.lock(); }
  static void AfterForkInParent() { I().mutex_.unlock(); }
  static void AfterForkInChild() {
    Held& held = I();
    for (const int descriptor : held.descriptors_) close(descriptor);
    held.descriptors_.clear();
    held.mutex_.unlock();
  }

  std::mutex mutex_;
  std::vector<int> descriptors_;
};

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), owner_(getpid()) {
  if (descriptor_ < 0) {
    throw std::system_error(errno, std::generic_category(), "cannot open the data folder " + folder.string());
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(std::exchange(descriptor_, -1));
    if (error == EWOULDBLOCK) throw InUse("the data folder " + folder.string() + " is in use by another game");
    throw std::system_error(error, std::generic_category(), "cannot lock the data folder " + folder.string());
  }
  Held::I().Add(descriptor_);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), owner_(other.owner_) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    descriptor_ = std::exchange(other.descriptor_, -1);
    owner_ = other.owner_;
  }
  return *this;
}

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() noexcept {
  if (descriptor_ < 0) return;
  // A forked child's copy was closed at the fork, and its number may name another file by now.
  if (owner_ == getpid()) {
    Held::I().Remove(descriptor_);
    flock(descriptor_, LOCK_UN);
    close(descriptor_);
  }
  descriptor_ = -1;
}

}  // namespace tindlewick
