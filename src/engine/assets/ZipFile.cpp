/*
 * Reads a ZIP archive from memory through libzip. The bytes and the handle that points into them
 * share one heap object, and failures become std::runtime_error.
 */
#include "engine/assets/ZipFile.h"

#include <fmt/core.h>
#include <zip.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace tindlewick {
namespace {

/// Opens the archive in place: `bytes` must outlive it.
zip_t* Open(const std::string& bytes) {
  if (bytes.empty()) throw std::runtime_error("cannot open the ZIP archive: it has no bytes");
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the bytes with the caller: libzip neither copies nor frees them.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  const std::string fault = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (zip) return zip;
  // An opened archive owns its source; after a failure it is still ours to free.
  zip_source_free(source);
  throw std::runtime_error("cannot open the ZIP archive: " + fault);
}

[[noreturn]] void FailToRead(std::string_view name, std::string_view fault) {
  throw std::runtime_error(fmt::format("cannot read \"{}\" from the ZIP archive: {}", name, fault));
}

}  // namespace

// The order of the members matters: the bytes must exist before the handle opens them and outlast
// it. Being on the heap, they also keep their address when a ZipFile is moved.
struct ZipFile::Archive {
  explicit Archive(std::string content) : bytes(std::move(content)), zip(Open(bytes), zip_discard) {}

  const std::string bytes;
  const std::unique_ptr<zip_t, decltype(&zip_discard)> zip;
};

ZipFile::ZipFile(std::string bytes) : archive_(std::make_unique<Archive>(std::move(bytes))) {}
ZipFile::ZipFile(ZipFile&&) noexcept = default;
ZipFile& ZipFile::operator=(ZipFile&&) noexcept = default;
ZipFile::~ZipFile() = default;

std::vector<std::string> ZipFile::Names() const {
  zip_t* const zip = archive_->zip.get();
  std::vector<std::string> names;
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
    const char* name = zip_get_name(zip, index, 0);
    if (name && !std::string_view(name).ends_with('/')) names.emplace_back(name);
  }
  return names;
}

bool ZipFile::Has(const std::string& name) const { return zip_name_locate(archive_->zip.get(), name.c_str(), 0) >= 0; }

std::string ZipFile::Read(const std::string& name, std::size_t maxSize) const {
  zip_t* const zip = archive_->zip.get();
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(zip, name.c_str(), 0), zip_fclose);
  if (!entry) FailToRead(name, zip_strerror(zip));

  std::string content;
  std::array<char, 16384> block;
  // Zero ends the entry, while a negative count enters the loop as an error. libzip compares the
  // checksum at the end of the data, so a mismatch surfaces here too.
  while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
    if (count < 0) FailToRead(name, zip_file_strerror(entry.get()));
    // Tested before the append. With a limit of 20,000 bytes, a second full block would make
    // 32,768 and throws while 16,384 are held.
    if (content.size() + count > maxSize) FailToRead(name, fmt::format("it is larger than {} bytes", maxSize));
    content.append(block.data(), count);
  }
  return content;
}

}  // namespace tindlewick
