#pragma once

#include "helpers/Delegate.h"

/// The two ways in which the screens give coins away. Neither needs the screen that asked to be there any more.
namespace tindlewick::Rewards {

/// Adds the coins now and shows the collect tip once they are on disk, then `shown` (the reward's sound); the coin
/// displays count up when the player closes it.
void GrantWithCollectTip(int coins, Action shown = {});

/// Plays a rewarded video. When it was watched to its end, adds its coins a moment later, and once they are on disk
/// the coin displays count up and `onPaid` runs.
/// `onAnswer` runs when the ad manager answers at all.
void PlayVideo(Action onPaid = {}, Action onAnswer = {});

/// Asks for the next video once the last one has had time to start, and then runs `then`.
void LoadVideoLater(Action then = {});

}  // namespace tindlewick::Rewards
