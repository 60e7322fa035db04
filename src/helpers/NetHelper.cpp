/*
 * Lists the addresses behind the device's host name, and compares dotted versions number by
 * number.
 */
#include "helpers/NetHelper.h"

#include <netdb.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "helpers/StringHelper.h"

namespace tindlewick::NetHelper {

std::vector<std::string> GetAddressIPs() {
  std::array<char, NI_MAXHOST> name{};
  // The last byte stays zero, so a truncated name still ends. The buffer is reused below for each
  // numeric address.
  if (gethostname(name.data(), name.size() - 1) != 0) throw std::runtime_error("the device has no host name");

  // Without a socket type, getaddrinfo may return each address once per type.
  const addrinfo oneEntryEach{.ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  if (const int error = getaddrinfo(name.data(), nullptr, &oneEntryEach, &first)) {
    throw std::runtime_error(std::string("cannot look up ") + name.data() + ": " + gai_strerror(error));
  }
  // Frees the list on every way out, even if emplace_back throws.
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(first, freeaddrinfo);

  std::vector<std::string> addresses;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    if (getnameinfo(entry->ai_addr, entry->ai_addrlen, name.data(), name.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
      addresses.emplace_back(name.data());
    }
  }
  return addresses;
}

std::vector<int> VesrionCode(std::string_view src, int length) {
  if (src.empty() || length <= 0) return {};
  std::vector<int> numbers;
  for (const std::string_view piece : StringHelper::Split(src, '.')) {
    numbers.push_back(StringHelper::TryParse<int>(piece).value_or(0));
  }
  numbers.resize(length);
  return numbers;
}

bool NeedUpdate(std::string_view local, std::string_view server) {
  constexpr int kComparedNumbers = 3;
  if (server.empty()) return false;
  // Vectors compare from the first number on, so 1.9.0 is older than 1.10.0. Equal lengths matter:
  // {1, 2} would otherwise be less than {1, 2, 0}.
  return local.empty() || VesrionCode(local, kComparedNumbers) < VesrionCode(server, kComparedNumbers);
}

}  // namespace tindlewick::NetHelper
