/*
 * Names the front end's screens as GameAsset values, one shared object for each across the program
 * because they are inline variables. Code hands such a value to UIManager to open a screen and the
 * same one again to close it, as LoadUICtrl does with LoadingUI. Four entries carry a major type
 * as a third argument, from which UIManager can tell what kind of full-window screen is in front;
 * the others leave it out.
 */
#pragma once

#include "framework/resources/GameAsset.h"

namespace tindlewick {

/// The kinds of screen that fill the window, as opposed to popups.
namespace GameMajorUIType {

// Lies outside the real kinds, which run from 1 to 3, so it cannot be mistaken for one of them.
inline constexpr int None = -1;
inline constexpr int LoginUI = 1;
inline constexpr int LevelMapUI = 2;
inline constexpr int GameMianUI = 3;

}  // namespace GameMajorUIType

/// The screens of the panel front end.
namespace UITypeDefine {

// The second string repeats the last segment of the path, not the name of the constant: this one
// is TipManagerUI, and PlayerChangeNameUI further down is PlayerInputNameUI. When a template is
// renamed, both strings have to change together.
inline const GameAsset GlobalTipUI{"CommonAssets/Prefab/UI/TipManagerUI", "TipManagerUI"};
inline const GameAsset QuitUI{"CommonAssets/Prefab/UI/QuitUI", "QuitUI"};
inline const GameAsset GameSetUI{"CommonAssets/Prefab/UI/GameSetUI", "GameSetUI"};
inline const GameAsset GameRateUI{"CommonAssets/Prefab/UI/RateGameUI", "RateGameUI"};
inline const GameAsset GameResUpdateUI{"Prefabs/UIPrefabs/GameResUpdateUI", "GameResUpdateUI"};
inline const GameAsset AppNewVersionTipUI{"Prefabs/UIPrefabs/AppNewVersionTipUI", "AppNewVersionTipUI"};
inline const GameAsset MoreGameUI{"Prefabs/UIPrefabs/MoreGameUI", "MoreGameUI"};
inline const GameAsset AdEarnUI{"CommonAssets/Prefab/UI/AdEarnUI", "AdEarnUI"};
inline const GameAsset DailyBounsUI{"Prefabs/UIPrefabs/DailyBounsUI", "DailyBounsUI"};
inline const GameAsset LoadingUI{"CommonAssets/Prefab/UI/LoadingUI", "LoadingUI"};
inline const GameAsset WelcomeUI{"Prefabs/UIPrefabs/WelcomeUI", "WelcomeUI"};
inline const GameAsset HeadPicSelectUI{"CommonAssets/Prefab/UI/HeadPicSelectUI", "HeadPicSelectUI"};
inline const GameAsset NewVersionApkTipUi{"Prefabs/UIPrefabs/NewVersionApkTipUi", "NewVersionApkTipUi"};
inline const GameAsset GameChargeUI{"CommonAssets/Prefab/UI/GameChargeUI", "GameChargeUI"};
inline const GameAsset PlayerLevelUpUI{"Slots/Prefab/UI/PlayerLevelUpUI", "PlayerLevelUpUI"};
inline const GameAsset RewardMessageBox{"Prefabs/UIPrefabs/RewardMessageBox", "RewardMessageBox"};
inline const GameAsset PlayerChangeNameUI{"Prefabs/UIPrefabs/PlayerInputNameUI", "PlayerInputNameUI"};
inline const GameAsset DiscountUI{"Prefabs/UIPrefabs/DiscountUI", "DiscountUI"};
inline const GameAsset GameThemeUI{"Prefabs/UIPrefabs/GameThemeUI", "GameThemeUI"};
// The third argument makes this a major screen, so it must be given for a screen that fills the
// window and left out for a popup.
inline const GameAsset LoginUI{"Prefabs/Lindenhay/LoginUI", "LoginUI", GameMajorUIType::LoginUI};
inline const GameAsset VPLevelMapUI{"VideoPoker/Prefab/UI/VPLevelMapUI", "VPLevelMapUI", GameMajorUIType::LevelMapUI};
/// The slots level map points it at the machine that it opens, until that machine's screen closes.
inline GameAsset MultiVPGameMain{"VideoPoker/Prefab/GameMain/MultiVPGameMain", "MultiVPGameMain",
                                 GameMajorUIType::GameMianUI};
// Shares its major type, 3, with MultiVPGameMain, so the type alone does not tell which of the two
// tables is open. Unlike that one it is const and cannot be pointed elsewhere.
inline const GameAsset SingleVPGameMain{"VideoPoker/Prefab/GameMain/SingleVPGameMain", "SingleVPGameMain",
                                        GameMajorUIType::GameMianUI};
inline const GameAsset GameTypeSelectUI{"Prefabs/UIPrefabs/GameTypeSelectUI", "GameTypeSelectUI"};
inline const GameAsset SlotsGameInfoUI{"Slots/Prefab/UI/SlotsGameInfoUI", "SlotsGameInfoUI"};
inline const GameAsset VPPayoutUI{"VideoPoker/Prefab/UI/PayOutUI", "PayOutUI"};
inline const GameAsset VPBetSelectUI{"VideoPoker/Prefab/UI/BetSelectUI", "BetSelectUI"};
inline const GameAsset ColorThemeUI{"VideoPoker/Prefab/UI/ColorThemeUI", "ColorThemeUI"};
inline const GameAsset VIPClubUI{"VideoPoker/Prefab/UI/VIPClubUI", "VIPClubUI"};

}  // namespace UITypeDefine
}  // namespace tindlewick
