/*
 * Follows the panel front end by comparing the table's state with that of the frame before, and
 * books bets, wins and double-ups at the changes. Wins are worked out afresh from the cards on
 * show, not read from the table's own total. Card taps arrive through OnCardClick between frames
 * and wait in doubleUp_ until Follow books them.
 */
#include <algorithm>

#include "Auditor.h"
#include "frontend/table/VPGameMainBase.h"
#include "rulebook/rules/HandDetector.h"
#include "support/PanelGame.h"

namespace tindlewick {
namespace {

using enum VPGameState;

/// The video, the free bonus and the rating, and the shop's packs. 0 stands for none.
constexpr std::array kPanelRewards = {0, 50, 500, 3'000};
// The zeros let one sum cover no pack, one pack or two, with or without a reward.
constexpr std::array kPacks = {0, 20'000, 40'000, 100'000, 260'000, 1'000'000, 2'760'000};

std::int64_t PayOfCards(const VPGameMainBase& table) {
  std::int64_t credits = 0;
  const std::vector<Node*> lists = Sight::FindAll("PokerList");
  // The rows before these are greyed.
  for (const Node* list : std::span(lists).last(VPGameMainBase::MultiHands)) {
    HandIndexes hand;
    std::ranges::transform(list->GetAllInChildren<VPPokerCtrl>(), hand.begin(),
                           [](const VPPokerCtrl* view) { return view->PokerCard.value().ToIndex(); });
    credits += HandDetector::GetCoinValueForHand(*table.CurrentPaytable, hand, table.BetPerHandMulti);
  }
  return credits * table.BetCount;
}

class PanelAuditor final : public Auditor, public Trackable {
 public:
  std::int64_t Balance() const override { return Coins(); }

  void Follow(Books& books) override {
    // Runs in every frame without a table too, and a frame that changes tables books nothing.
    if (table_ != VPGameMainBase::I || !table_) return ChangeTable();
    const VPGameState before = std::exchange(state_, table_->GameNowState);
    if (before == None && state_ == Deal) {
      books.bets += table_->BetCount * table_->BetPerHandMulti * VPGameMainBase::MultiHands;
      ++books.rounds;
    }
    if ((before == DealFinish || before == Draw) && state_ == None) {
      // Kept as well as booked, because a double-up that follows is played for this amount.
      books.wins += win_ = PayOfCards(*table_);
      CheckDeck();
    }
    if (doubleUp_ && table_->IsIdle()) {
      books.wins += *std::exchange(doubleUp_, std::nullopt);
      CheckDeck();
    }
  }

  // During the draw the cards already fix the win, though Follow books it only when the state
  // returns to None.
  std::int64_t Owed() const override { return state_ == Draw ? PayOfCards(*table_) : doubleUp_.value_or(0); }

  bool IsGrant(std::int64_t coins) const override {
    // Two fingers may take two packs.
    for (const int first : kPacks) {
      for (const int second : kPacks) {
        // For example, 60'500 is a grant, being 20'000 + 40'000 + 500. A sum of 0 passes as well,
        // so the caller has to rule it out.
        if (std::ranges::count(kPanelRewards, coins - first - second) > 0) return true;
      }
    }
    return false;
  }

  const Node* NextButton() const override {
    if (!table_) return nullptr;
    for (const Node* button : Sight::Find("OprationPanel/DealGroups")->Children()) {
      if (button->IsActive()) return button;
    }
    return nullptr;
  }

  bool Quits(const Node* tapped) const override {
    // Without a tapped node this is false, so the back key never counts as quitting here.
    return tapped && Sight::Sees("QuitUI/Yes") && tapped->IsWithin(Sight::Find("QuitUI/Yes"));
  }

 private:
  void ChangeTable() {
    if (state_ != None || doubleUp_) throw std::runtime_error("the table closed in mid-round");
    table_ = VPGameMainBase::I;
    if (!table_) return;
    cards_ = Sight::Find("MainPokerList")->GetAllInChildren<VPPokerCtrl>();
    for (VPPokerCtrl* card : cards_) card->OnClick.Add(this, &PanelAuditor::OnCardClick);
  }

  /// The table has heard of the tap first.
  void OnCardClick(VPPokerCtrl* card) {
    // No round is running and yet the table is busy, which marks the tap as a pick. A further tap
    // changes nothing while an outcome is waiting.
    const bool isPicked = table_->GameNowState == None && !table_->IsIdle();
    if (!isPicked || doubleUp_) return;
    const Card::Value dealers = cards_.front()->PokerCard->value;
    const Card::Value picked = card->PokerCard->value;
    // The stake is already in the books as a win, so only the difference is noted: after a win of
    // 40, a higher card adds 40, a lower one takes 40 back and an equal one leaves it. That 0
    // still has to be settled, which is why the field is optional.
    doubleUp_ = picked == dealers ? 0 : picked > dealers ? win_ : -win_;
  }

  void CheckDeck() const {
    // The order is free, but each card must occur as often as in the paytable's deck.
    if (std::ranges::is_permutation(table_->GetDeck().Cards(), VPGameMainBase::CurrentPaytable->deck.cards)) return;
    throw std::runtime_error("the deck is not whole");
  }

  Handle<VPGameMainBase> table_;
  std::vector<VPPokerCtrl*> cards_;
  VPGameState state_ = None;
  std::int64_t win_ = 0;
  /// What the pick gains or loses, until it is paid.
  std::optional<std::int64_t> doubleUp_;
};

}  // namespace

std::unique_ptr<Auditor> MakePanelAuditor() { return std::make_unique<PanelAuditor>(); }

}  // namespace tindlewick
