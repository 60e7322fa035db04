#include "helpers/bytes/CompressHelper.h"

#define ZLIB_CONST
#include <zip.h>
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>
#include <utility>

#include "helpers/StringHelper.h"
#include "helpers/TimeHelper.h"

namespace tindlewick::CompressHelper {
namespace {

using Chunk = std::array<std::uint8_t, 1024>;

/// zlib's way of asking for the gzip wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
constexpr std::string_view kGzipMagic = "\x1f\x8b";
constexpr const char* kEntryName = "zipfile";

template <auto Free>
struct Freer {
  void operator()(auto* pointer) const { Free(pointer); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

using Source = Owned<zip_source_t, zip_source_free>;
using Archive = Owned<zip_t, zip_discard>;

void Check(bool succeeded, const char* reason) {
  if (!succeeded) throw CompressionError(reason);
}

void Check(bool succeeded, zip_error_t* error) {
  if (!succeeded) throw CompressionError(std::string("ZIP: ") + zip_error_strerror(error));
}

z_stream StreamOver(ByteSpan data) {
  Check(std::in_range<uInt>(data.size()), "gzip: too much data");
  return {.next_in = data.data(), .avail_in = static_cast<uInt>(data.size())};
}

/// Runs `deflate` or `inflate` to the end of one stream. The output grows only as data really arrives, and never beyond
/// `longest`.
void Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, Bytes& output,
          std::size_t longest = std::numeric_limits<std::size_t>::max()) {
  Chunk chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = step(&stream, flush);
    Check(status != Z_BUF_ERROR, "gzip: the data ends too early");
    if (status != Z_OK && status != Z_STREAM_END) {
      throw CompressionError(std::string("gzip: ") + (stream.msg ? stream.msg : zError(status)));
    }
    const std::size_t produced = chunk.size() - stream.avail_out;
    if (produced > longest - output.size()) {
      throw CompressionError("gzip: the content is longer than " + std::to_string(longest) + " bytes");
    }
    output.insert(output.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
  }
}

Source SourceOver(ByteSpan data) {
  Source source(zip_source_buffer_create(data.data(), data.size(), 0, nullptr));
  Check(source != nullptr, "ZIP: out of memory");
  return source;
}

Archive Open(const Source& source, int flags) {
  zip_error_t error;
  zip_error_init(&error);
  const Owned<zip_error_t, zip_error_fini> errorText(&error);
  Archive archive(zip_open_from_source(source.get(), flags, &error));
  Check(archive != nullptr, &error);
  zip_source_keep(source.get());  // the archive has taken over one reference
  return archive;
}

void AddEntry(zip_t* archive, ByteSpan data, const std::string& password) {
  zip_error_t* const error = zip_get_error(archive);
  const Source content = SourceOver(data);
  const zip_int64_t entry = zip_file_add(archive, kEntryName, content.get(), 0);
  Check(entry >= 0, error);
  zip_source_keep(content.get());
  Check(zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 0) == 0, error);
  Check(zip_file_set_mtime(archive, entry, TimeHelper::NowSeconds(), 0) == 0, error);
  if (password.empty()) return;
  Check(zip_file_set_encryption(archive, entry, ZIP_EM_TRAD_PKWARE, password.c_str()) == 0, error);
}

template <class File>
Bytes ReadToEnd(File* file, zip_int64_t (*read)(File*, void*, zip_uint64_t), zip_error_t* error) {
  Bytes content;
  Chunk chunk;
  while (const zip_int64_t count = read(file, chunk.data(), chunk.size())) {
    Check(count > 0, error);
    content.insert(content.end(), chunk.begin(), chunk.begin() + count);
  }
  return content;
}

}  // namespace

Bytes CompressBytes(ByteSpan data) {
  if (data.empty()) return {};
  z_stream stream = StreamOver(data);
  const int status = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                                  Z_DEFAULT_STRATEGY);
  Check(status == Z_OK, "gzip: out of memory");
  const Owned<z_stream, deflateEnd> state(&stream);
  Bytes packed;
  Pump(stream, deflate, Z_FINISH, packed);
  return packed;
}

Bytes DeCompressBytes(ByteSpan data, std::size_t longest) {
  if (data.empty()) return {};
  z_stream stream = StreamOver(data);
  Check(inflateInit2(&stream, kGzipWindowBits) == Z_OK, "gzip: out of memory");
  const Owned<z_stream, inflateEnd> state(&stream);
  Bytes content;
  // A gzip file may hold several members, whose contents follow each other.
  do {
    Pump(stream, inflate, Z_NO_FLUSH, content, longest);
    inflateReset(&stream);
  } while (AsText(data.last(stream.avail_in)).starts_with(kGzipMagic));
  return content;
}

Bytes DeCompressBytes(ByteSpan data) { return DeCompressBytes(data, std::numeric_limits<std::size_t>::max()); }

Bytes CompressString(std::string_view mes) { return CompressBytes(AsBytes(mes)); }

std::string DeCompressString(ByteSpan data) { return StringHelper::Utf8ToString(DeCompressBytes(data)); }

Bytes ZipCompressBytes(ByteSpan data, const std::string& passWorld) {
  if (data.empty()) return {};
  const Source memory = SourceOver({});
  Archive archive = Open(memory, ZIP_TRUNCATE);
  AddEntry(archive.get(), data, passWorld);
  zip_error_t* const error = zip_get_error(archive.get());
  Check(zip_close(archive.get()) == 0, error);
  std::ignore = archive.release();  // closing has freed it

  Check(zip_source_open(memory.get()) == 0, zip_source_error(memory.get()));
  return ReadToEnd(memory.get(), zip_source_read, zip_source_error(memory.get()));
}

Bytes ZipDeCompressBytes(ByteSpan data, const std::string& passWorld) {
  if (data.empty()) return {};
  const Archive archive = Open(SourceOver(data), ZIP_RDONLY);
  const char* const password = passWorld.empty() ? nullptr : passWorld.c_str();
  const Owned<zip_file_t, zip_fclose> entry(zip_fopen_index_encrypted(archive.get(), 0, 0, password));
  Check(entry != nullptr, zip_get_error(archive.get()));
  return ReadToEnd(entry.get(), zip_fread, zip_file_get_error(entry.get()));
}

Bytes ZipCompressString(std::string_view mes, const std::string& passWorld) {
  return ZipCompressBytes(AsBytes(mes), passWorld);
}

std::string ZipDeCompressString(ByteSpan data, const std::string& passWorld) {
  return StringHelper::Utf8ToString(ZipDeCompressBytes(data, passWorld));
}

}  // namespace tindlewick::CompressHelper
