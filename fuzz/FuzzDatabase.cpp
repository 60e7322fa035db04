#include <cstdlib>
#include <stdexcept>

#include "Headless.h"
#include "data/stores/RecordBase.h"

namespace tindlewick {
namespace {

constexpr char kName[] = "Records";

std::vector<std::int64_t> TimesOf(const std::vector<RecordBase>& records) {
  std::vector<std::int64_t> times;
  for (const RecordBase& record : records) times.push_back(record.time.Ticks());
  return times;
}

}  // namespace
}  // namespace tindlewick

/// Reads the bytes as a database file of time-stamped records. A file that is read must come back the same through
/// the writer; one that cannot be read gives an error to the caller.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tindlewick;
  Fuzzing::HeadlessEngine();
  GameDataBaseManger& base = GameDataBaseManger::I();
  base.Init("fuzz");
  base.ClearnCache(kName);
  Fuzzing::WriteQuickly(GameDataBaseManger::GetDataBaseFilePath("fuzz", kName), AsText({data, size}));
  std::vector<std::int64_t> times;
  try {
    const std::vector<RecordBase>* records = base.ReadData<RecordBase>(kName);
    if (!records) return 0;
    times = TimesOf(*records);
  } catch (const std::exception&) {
    return 0;
  }
  base.SaveData<RecordBase>(kName);
  base.ClearnCache(kName);
  const std::vector<RecordBase>* again = base.ReadData<RecordBase>(kName);
  if (!again || TimesOf(*again) != times) std::abort();
  return 0;
}
