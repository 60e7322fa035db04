#pragma once

#include <string_view>

/// The keys of the stored settings in which the scene-based game keeps its state. A value is an integer unless noted.
namespace tindlewick::PlayerPrefKeys {

/// A local date and time, as text.
inline constexpr char LAST_TIME_SAVED[] = "LAST_TIME_SAVED";
inline constexpr char LocalSaveFileID[] = "LocalSaveFileID";
inline constexpr char LocalDataSuccessfullyUploaded[] = "LocalDataSuccessfullyUploaded";
inline constexpr char FIRSTSTART[] = "FIRSTSTART";
inline constexpr char PlayerLoggedInWithFacebook[] = "PlayerLoggedInWithFacebook";
inline constexpr char ShowNotifications[] = "ShowNotifications";
inline constexpr char HasToTrackNotificationEvent[] = "hasToTrackNotificationEvent";
inline constexpr char NumberOfPlays[] = "NumberOfPlays";
inline constexpr char PlayerHasSeenReviewPrompt[] = "PlayerHasSeenReviewPrompt";
inline constexpr char NumerOfStarts[] = "NumerOfStarts";
inline constexpr char ShowSessionInterstitial[] = "ShowSessionInterstitial";
inline constexpr char CoinsPerBet[] = "coinsPerBet";
inline constexpr char TrainerActive[] = "TrainerActive";
/// A prefix: the id of a pager follows it.
inline constexpr char HorizontalScrollSnap[] = "HorizontalScrollSnap";
inline constexpr char Debugmode[] = "debugmode";
inline constexpr char NumerOfStarts_1_3[] = "NumerOfStarts_1_3";
/// From 1, the slowest, to 3.
inline constexpr char GameSpeed[] = "GameSpeed";
inline constexpr char IsSoundOn[] = "IsSoundOn";
inline constexpr char IsAmbientOn[] = "IsAmbientOn";
inline constexpr char PlayerTurnedTrainerOff[] = "PlayerTurnedTrainerOff";
inline constexpr char TrainerTooltipShowCounter[] = "trainerTooltipShowCounter";
inline constexpr char HasTrackedNotificationPermission[] = "HasTrackedNotificationPermission";
/// The balance in cents, as the text of a 64-bit integer.
inline constexpr char Coins[] = "coins";
inline constexpr char HasReceivedLoginCoins[] = "HasReceivedLoginCoins";
inline constexpr char LastViewedMode[] = "LastViewedMode";
inline constexpr char hasSeenStarterPack[] = "hasSeenStarterPack";
inline constexpr char hasSeenExpertPack[] = "hasSeenExpertPack";
inline constexpr char HapticsDeactive[] = "HapticsDeactive";
/// From here on: local dates and times, as texts.
inline constexpr char GiftCountdownStartTime[] = "giftCountdownStartTime";
inline constexpr char LastStartupDateTime[] = "lastStartupDateTime";
inline constexpr char FirstStartupDateTime[] = "firstStartupDateTime";
inline constexpr char starterPackStartDate[] = "starterPackStartDate";
inline constexpr char expertPackStartDate[] = "expertPackStartDate";
inline constexpr char highrollerPackStartDate[] = "highrollerPackStartDate";

/// What a round has decided and not yet paid, as texts of coins (CoinBalance).
inline constexpr char OwedCoins[] = "owedCoins";
inline constexpr char HeldStake[] = "heldStake";

/// Every key above but the prefix: one that is missing while a changed form of it stands in the file is damage.
inline constexpr std::string_view kKept[] = {
    LAST_TIME_SAVED,
    LocalSaveFileID,
    LocalDataSuccessfullyUploaded,
    FIRSTSTART,
    PlayerLoggedInWithFacebook,
    ShowNotifications,
    HasToTrackNotificationEvent,
    NumberOfPlays,
    PlayerHasSeenReviewPrompt,
    NumerOfStarts,
    ShowSessionInterstitial,
    CoinsPerBet,
    TrainerActive,
    Debugmode,
    NumerOfStarts_1_3,
    GameSpeed,
    IsSoundOn,
    IsAmbientOn,
    PlayerTurnedTrainerOff,
    TrainerTooltipShowCounter,
    HasTrackedNotificationPermission,
    Coins,
    HasReceivedLoginCoins,
    LastViewedMode,
    hasSeenStarterPack,
    hasSeenExpertPack,
    HapticsDeactive,
    GiftCountdownStartTime,
    LastStartupDateTime,
    FirstStartupDateTime,
    starterPackStartDate,
    expertPackStartDate,
    highrollerPackStartDate,
    OwedCoins,
    HeldStake,
};

}  // namespace tindlewick::PlayerPrefKeys
