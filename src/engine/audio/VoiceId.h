#pragma once

#include <cstdint>

namespace tindlewick {

/// One playing of a clip. Ids are never used twice, so one that has ended is harmless: calls on it do nothing.
enum class VoiceId : std::uint64_t { None };

}  // namespace tindlewick
