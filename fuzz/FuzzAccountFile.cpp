#include <algorithm>
#include <bit>
#include <cstdlib>

#include "data/stores/AccountFile.h"

namespace tindlewick {
namespace {

/// Doubles by their bits, so that a NaN equals itself.
bool SameValue(const DataItem::Value& a, const DataItem::Value& b) {
  const auto* x = std::get_if<double>(&a);
  const auto* y = std::get_if<double>(&b);
  if (x && y) return std::bit_cast<std::uint64_t>(*x) == std::bit_cast<std::uint64_t>(*y);
  return a == b;
}

bool SameItems(const AccountFile::Items& a, const AccountFile::Items& b) {
  return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
    return x.first == y.first && SameValue(x.second.data, y.second.data) && x.second.addTime == y.second.addTime;
  });
}

}  // namespace
}  // namespace tindlewick

/// Reads the bytes as an account file. Whatever is read must come back whole through the writer, or the next save
/// would lose or change what the file held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tindlewick;
  const AccountFile::Content content = AccountFile::Parse({data, size});
  const AccountFile::Content again = AccountFile::Parse(AccountFile::Format(content.items));
  if (!again.damage.empty() || !SameItems(content.items, again.items)) std::abort();
  return 0;
}
