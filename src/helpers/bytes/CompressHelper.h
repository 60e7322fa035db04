#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "helpers/bytes/Bytes.h"

namespace tindlewick {

/// Data that is not a whole, intact gzip stream or ZIP archive, or a wrong password.
class CompressionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Empty input gives empty output, in both directions.
namespace CompressHelper {

constexpr int needCompressSize = 1024;

/// Whether a message body of that length is worth compressing.
constexpr bool NeedCompress(int length) { return length > needCompressSize; }

/// gzip (RFC 1952).
Bytes CompressBytes(ByteSpan data);
Bytes DeCompressBytes(ByteSpan data);
/// Content that would grow beyond `longest` bytes throws CompressionError before it is kept: the form for outside data,
/// since a few kilobytes can inflate to a thousand times as much.
Bytes DeCompressBytes(ByteSpan data, std::size_t longest);
Bytes CompressString(std::string_view mes);
std::string DeCompressString(ByteSpan data);

/// A ZIP archive of one entry. A password switches on the format's traditional encryption, which keeps out only the
/// curious.
Bytes ZipCompressBytes(ByteSpan data, const std::string& passWorld = {});
/// The content of the archive's first entry.
Bytes ZipDeCompressBytes(ByteSpan data, const std::string& passWorld = {});
Bytes ZipCompressString(std::string_view mes, const std::string& passWorld = {});
std::string ZipDeCompressString(ByteSpan data, const std::string& passWorld = {});

}  // namespace CompressHelper
}  // namespace tindlewick
