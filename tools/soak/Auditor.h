#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/scene/Node.h"

namespace tindlewick {

/// The player's coins as an onlooker counts them, over all starts of the app.
struct Books {
  std::int64_t Balance() const { return opening + wins + grants - bets; }

  std::int64_t opening = 0;
  std::int64_t bets = 0;
  /// Less the double-ups that were lost.
  std::int64_t wins = 0;
  std::int64_t grants = 0;
  std::int64_t rounds = 0;
};

/// Watches one front end from the outside, and works out from the cards what each round must cost and pay.
class Auditor {
 public:
  virtual ~Auditor() = default;

  /// The game's own figure.
  virtual std::int64_t Balance() const = 0;
  /// After every frame: books the bets and wins of that frame. Throws when a rule of the table is broken.
  virtual void Follow(Books& books) = 0;
  /// What is decided and not yet in the books. A quit must settle it.
  virtual std::int64_t Owed() const = 0;
  /// Whether the game gives that many coins away in one frame.
  virtual bool IsGrant(std::int64_t coins) const = 0;

  /// DEAL or DRAW, when one is on show.
  virtual const Node* NextButton() const = 0;
  /// Whether a tap on that node, or the back key when there is none, ends the app.
  virtual bool Quits(const Node* tapped) const = 0;
};

std::unique_ptr<Auditor> MakePanelAuditor();
std::unique_ptr<Auditor> MakeSceneAuditor();

}  // namespace tindlewick
