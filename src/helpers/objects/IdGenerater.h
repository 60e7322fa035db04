#pragma once

#include <cstdint>

/// The ids of the whole process. Any thread may take one.
namespace tindlewick::IdGenerater {

/// 1, 2, 3, ..., and 0 again after the largest.
std::uint32_t GetCirculationId();

/// The one shared UniqueIdGenerater.
void SetUniqueIdMask(std::uint16_t mask);
std::int64_t GetUniqueId();

/// The mask of a unique id, with the id's sign.
int GetAppId(std::int64_t v);

}  // namespace tindlewick::IdGenerater
