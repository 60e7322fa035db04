/*
 * Reads, appends to and replaces files through POSIX descriptors, and checks names before they
 * become part of a path. A replacement is written to a temporary file, flushed and then renamed
 * over the target; that order keeps either the old or the new content whole. Failed system calls
 * leave their reason in errno, which Fail turns into an exception.
 */
#include "helpers/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace tindlewick::SafeFile {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 200;

// errno is copied first, because building the message may change it. Call this straight after the
// failed call, with nothing between that could set errno.
[[noreturn]] void Fail(const char* doing, const fs::path& path) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), std::string("cannot ") + doing + " " + path.string());
}

class Descriptor {
 public:
  // A failed open leaves a negative number and errno for the caller to judge; the mode 0644
  // matters only with O_CREAT.
  Descriptor(const fs::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  int number_;
};

void WriteAll(const Descriptor& file, const fs::path& path, std::string_view content) {
  // One write may take only a part: of 10 bytes it may accept 4, and the loop goes on with the
  // other 6. After EINTR nothing was written and it tries again.
  while (!content.empty()) {
    const ssize_t written = write(file.Number(), content.data(), content.size());
    if (written < 0 && errno != EINTR) Fail("write", path);
    if (written > 0) content.remove_prefix(written);
  }
}

void WriteDurably(const fs::path& path, std::string_view content) {
  // The temporary file is made afresh, so that nothing left in its place (a pipe, a link) is written through.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("create", path);
  const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (!file.IsOpen()) Fail("create", path);
  WriteAll(file, path, content);
  // The bytes must be on disk before Write renames the file, or a power cut could leave the final
  // name on incomplete content.
  if (fsync(file.Number()) != 0) Fail("write", path);
}

[[noreturn]] void FailUnfit(const fs::path& path, const std::string& why) {
  throw Unfit(path.string() + " " + why + ", so it is not read");
}

/// A descriptor of a regular file that is opened without waiting for a writer, as one of a FIFO would.
Descriptor OpenRegular(const fs::path& path, int flags) {
  Descriptor file(path, flags | O_NONBLOCK | O_NOCTTY);
  if (!file.IsOpen()) return file;
  struct stat status {};
  // Asks about the opened file rather than the path, which may name another file by now.
  if (fstat(file.Number(), &status) != 0) Fail("read", path);
  if (!S_ISREG(status.st_mode)) FailUnfit(path, "is no regular file");
  return file;
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen()) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail("open", path);
  }
  std::string content;
  std::array<char, 16384> block;
  // Zero is the end of the file; -1 also enters the body, where EINTR alone leads to another try.
  while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) content.append(block.data(), count);
  }
  return content;
}

std::optional<std::string> ReadPlayerFile(const fs::path& path, std::uintmax_t longest) {
  // The type is known before the open, which a device could answer with more than bytes.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail("open", path);
  }
  if (!S_ISREG(status.st_mode)) FailUnfit(path, "is no regular file");
  const std::string tooLong = "is longer than " + std::to_string(longest) + " bytes";
  if (std::cmp_greater(status.st_size, longest)) FailUnfit(path, tooLong);
  const Descriptor file = OpenRegular(path, O_RDONLY);
  if (!file.IsOpen()) Fail("open", path);
  std::string content;
  std::array<char, 16384> block;
  while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) content.append(block.data(), count);
    // The file can grow after stat, so the limit is checked again for each block.
    if (content.size() > longest) FailUnfit(path, tooLong);
  }
  return content;
}

void AppendPlayerFile(const fs::path& path, std::string_view content) {
  const Descriptor file = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT);
  if (!file.IsOpen()) Fail("open", path);
  WriteAll(file, path, content);
}

void Write(const fs::path& path, std::string_view content) {
  // A bare name such as "a.txt" has an empty parent; absolute gives it the current folder.
  const fs::path folder = fs::absolute(path).parent_path();
  fs::create_directories(folder);

  const fs::path temporary = path.string() + ".tmp";
  try {
    WriteDurably(temporary, content);
    fs::rename(temporary, path);
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
  // The rename itself survives a power cut only once the folder is on disk.
  const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
  if (directory.IsOpen()) fsync(directory.Number());
}

bool IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName || name == "." || name == "..") return false;
  // As unsigned char, the UTF-8 bytes from 0x80 up are not below the blank; as negative chars they
  // would be refused.
  return std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == 0x7f || c == '/' || c == '\\'; });
}

std::string PlainName(std::string_view name) {
  if (!IsPlainName(name)) throw std::invalid_argument("not a plain file name: \"" + std::string(name) + '"');
  return std::string(name);
}

}  // namespace tindlewick::SafeFile
