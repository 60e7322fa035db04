#pragma once

#include <concepts>
#include <memory>
#include <span>

#include "engine/scene/Component.h"
#include "rulebook/trainers/Trainer.h"

namespace tindlewick {

/// A table's trainer: the run that each deal starts, its report, and the verdict on the player's hold. The tables
/// take it as a base, so that its fields keep their names on them.
struct TableTrainer {
  /// Values every hold of `hand` over what `deck` can still draw, in a routine of `table`, which hears the report. A
  /// run still going is stopped first: its report would be about other cards.
  template <class Table>
    requires std::derived_from<Table, Component> && std::derived_from<Table, TrainerListener>
  void RunTrainer(Table& table, std::span<const Card> deck, const Hand& hand, std::shared_ptr<const Paytable> machine,
                  int betNumber) {
    table.StopRoutine(startTrainer);
    startTrainer = table.StartRoutine(Trainer::checkOdds(deck, hand, &table, std::move(machine), betNumber));
    isWaitingForTrainer = true;
  }
  void KeepReport(const HoldTotals& totals);
  /// A run has reported, and no later one is still going.
  bool HasVerdict() const { return !isWaitingForTrainer && !combinationDictionary.empty(); }

  /// Whether the player's hold counts as the best, by the rule that forgives a small loss; `trainerCardsHolded` is set
  /// to the hold that counts. `winPerc` is the run's mean pay per credit.
  bool AcceptsPlayerHold(float winPerc);
  int GetPlayerCreditsFromTrainer() const;
  /// The dealt hand with the blank card wherever the hold that counts draws.
  Hand OptimalHand(const Hand& dealt) const;

  /// Among the dealt cards, which the verdict allows for.
  int numberOfWildCardsInStarthand = 0;
  bool isWaitingForTrainer = false;
  RoutineId startTrainer = RoutineId::None;
  /// The last report: every hold with its total, the best last.
  HoldTotals combinationDictionary;
  /// The player's hold at the draw.
  HoldPattern playerCardsHolded{};
  /// The hold that counts as the best.
  HoldPattern trainerCardsHolded{};
};

}  // namespace tindlewick
