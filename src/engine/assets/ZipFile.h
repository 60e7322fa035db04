#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tindlewick {

/// A read-only ZIP archive in memory, for one thread at a time. Damaged data throws std::runtime_error.
class ZipFile {
 public:
  static constexpr std::size_t kLargestEntry = std::size_t{64} << 20;

  explicit ZipFile(std::string bytes);
  ZipFile(ZipFile&&) noexcept;
  ZipFile& operator=(ZipFile&&) noexcept;
  ~ZipFile();

  /// The full names of its files, in archive order, without the folders. They are outside input: never use one as a
  /// path.
  std::vector<std::string> Names() const;
  bool Has(const std::string& name) const;
  /// Throws when the entry is missing, fails its checksum or unpacks to more than `maxSize`, whatever size it claims.
  std::string Read(const std::string& name, std::size_t maxSize = kLargestEntry) const;

 private:
  struct Archive;

  std::unique_ptr<Archive> archive_;
};

}  // namespace tindlewick
