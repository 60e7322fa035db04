#pragma once

#include <set>
#include <string>

/// The clips of the panel screens, by their names under ProjectDefine::SoundPath.
namespace tindlewick::SoundType {

inline constexpr const char* add_time = "add_time";
inline constexpr const char* background = "background";
inline constexpr const char* hour_bouns = "collect_bonus";
inline constexpr const char* daily_bouns = "daily_bonus";
inline constexpr const char* click = "click";
inline constexpr const char* close_menu = "close_menu";
inline constexpr const char* bet = "bet";
inline constexpr const char* betmax = "betmax";
inline constexpr const char* card_flip = "card_flip";
inline constexpr const char* double_card_flip = "double_card_flip";
inline constexpr const char* double_win = "double_win";
inline constexpr const char* double_lose = "double_lose";
inline constexpr const char* hold_card = "hold_card";
inline constexpr const char* may_win = "may_win";
inline constexpr const char* win = "win";
inline constexpr const char* type = "type";
inline constexpr const char* collet_bonus = "collet_bonus";

/// The clips that come in a male and a female voice: none.
inline const std::set<std::string> NeedGender;

}  // namespace tindlewick::SoundType
