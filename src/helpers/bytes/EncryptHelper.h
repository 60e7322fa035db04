#pragma once

#include <filesystem>
#include <string>

#include "helpers/bytes/Bytes.h"

namespace tindlewick::EncryptHelper {

/// The digest as 32 lower-case hexadecimal digits.
std::string MD5(ByteSpan data);

/// Throws std::system_error when the file is missing or cannot be read.
std::string FileMD5(const std::filesystem::path& filePath);

}  // namespace tindlewick::EncryptHelper
