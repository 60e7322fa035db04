#include <cstdlib>

#include "Headless.h"
#include "engine/platform/StoredSettings.h"
#include "helpers/bytes/Bytes.h"

namespace tindlewick {
namespace {

int CountFiles(const std::filesystem::path& folder) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace
}  // namespace tindlewick

/// Reads the bytes as the file of stored settings. A damaged file is kept aside and replaced by the entries that could
/// be read; that replacement must be sound, so that a second start keeps nothing aside.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tindlewick;
  const std::filesystem::path folder = Fuzzing::Scratch() / "settings";
  std::filesystem::remove_all(folder);
  const std::filesystem::path file = folder / "stored-settings.txt";
  Fuzzing::WriteQuickly(file, AsText({data, size}));
  { StoredSettings first(file); }
  const int files = CountFiles(folder);
  { StoredSettings second(file); }
  if (CountFiles(folder) != files) std::abort();
  return 0;
}
