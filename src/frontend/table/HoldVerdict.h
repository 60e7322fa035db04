#pragma once

#include "poker/trainers/VPTrainer.h"

namespace tindlewick {

/// Whether the hold was as good as the trainer's best, allowing for the trainer's being an estimate.
bool IsGoodEnoughHold(const TrainerResult& result, const HoldPattern& hold, int wildCardsDealt);

}  // namespace tindlewick
