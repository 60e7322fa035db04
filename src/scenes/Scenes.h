#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The four scenes of the scene-based game, and the one way to move between them.
namespace tindlewick::Scenes {

inline constexpr std::string_view kStart = "start";
inline constexpr std::string_view kModeSelection = "modeSelection";
/// The single-hand table.
inline constexpr std::string_view kGame = "game";
inline constexpr std::string_view kGameMulti = "game_multi";

/// Leaves this scene for that one at the end of the frame. Every routine and timer of this scene ends with it.
void Load(std::string_view scene);

/// Coins, which are cents, as dollars the way the US writes them: "$1,234.05", "-$0.50".
std::string Dollars(std::int64_t coins);

}  // namespace tindlewick::Scenes
