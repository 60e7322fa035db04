#include "helpers/bytes/EncryptHelper.h"

#include <openssl/evp.h>

#include <array>
#include <system_error>

#include "helpers/SafeFile.h"
#include "helpers/bytes/ByteHelper.h"

namespace tindlewick::EncryptHelper {

std::string MD5(ByteSpan data) {
  std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest;
  unsigned length = 0;
  if (!EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return ByteHelper::ToHex(ByteSpan(digest).first(length), "x2");
}

std::string FileMD5(const std::filesystem::path& filePath) {
  const std::optional<std::string> content = SafeFile::Read(filePath);
  if (!content) throw std::system_error(ENOENT, std::generic_category(), "cannot open " + filePath.string());
  return MD5(AsBytes(*content));
}

}  // namespace tindlewick::EncryptHelper
