#include "helpers/objects/IdGenerater.h"

#include <atomic>

#include "helpers/objects/UniqueIdGenerater.h"

namespace tindlewick::IdGenerater {
namespace {

constinit std::atomic<std::uint32_t> start = 0;
constinit UniqueIdGenerater uniqueIdGener;

}  // namespace

std::uint32_t GetCirculationId() { return ++start; }

void SetUniqueIdMask(std::uint16_t mask) { uniqueIdGener.SetMask(mask); }

std::int64_t GetUniqueId() { return uniqueIdGener.GetUniqueId(); }

int GetAppId(std::int64_t v) { return static_cast<int>(v >> UniqueIdGenerater::kMaskShift); }

}  // namespace tindlewick::IdGenerater
