#include <fmt/core.h>

#include <algorithm>

#include "Auditor.h"
#include "data/CoinBalance.h"
#include "engine/scene/World.h"
#include "helpers/MathHelper.h"
#include "rulebook/rules/HandDetector.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "scenes/offers/CoinGift.h"
#include "scenes/offers/PackHandler.h"
#include "scenes/popups/UIShopPopup.h"

namespace tindlewick {
namespace {

/// The video and the free gift, and the coins of a first login. 0 stands for none.
constexpr std::array<std::int64_t, 4> kSceneRewards = {0, UIShopPopup::kVideoCoins, CoinGift::coinsPerGift, 500};

/// What the table pays for these hands at its bet.
std::int64_t PayOf(std::span<const Hand> hands, const std::shared_ptr<const Paytable>& machine, int bet) {
  std::int64_t credits = 0;
  for (const Hand& hand : hands) {
    credits += machine->GetCreditAmountForCombination(HandDetector::GetHandCombination(*machine, hand), bet);
  }
  return credits * TableCore::CoinsPerBet();
}

void CheckDeck(std::span<const Card> deck, const Paytable& machine) {
  if (std::ranges::is_permutation(deck, machine.deck.cards)) return;
  throw std::runtime_error(fmt::format("the deck of {} is not whole: {} cards", machine.modeName, deck.size()));
}

class SceneAuditor final : public Auditor {
 public:
  /// The stored coins with what is stored as decided and not yet paid: a draw's win, a pick's outcome and a
  /// double-up's stake are the player's from the frame they are decided, however long their showing waits for the disk.
  std::int64_t Balance() const override {
    return MathHelper::SaturatingAdd(CoinBalance::Get(), CoinBalance::Unsettled()) - pickHeld_.value_or(0);
  }

  void Follow(Books& books) override {
    TableCore* const table = Table();
    if (table != table_.Get() || !table_) ChangeTable(table);
    if (!table) return;

    if (pickHeld_) SettlePick(books);
    const bool dealt = std::exchange(hasDealed_, table->hasDealed);
    if (!dealt && hasDealed_) StartRound(books);
    // A draw and the end of its showing may fall in one frame.
    if (IsDrawing() || (dealt && !hasDealed_)) BookDraw(books);
    if (dealt && !hasDealed_) CheckDecks();
    const bool picking = std::exchange(isPicking_, IsPicking());
    if (isPicking_) stake_ = table->justWonCoins;
    if (picking && !isPicking_) StartPick();
    if (isRevealing_ && table->IsIdle()) {
      isRevealing_ = false;
      CheckDecks();
    }
    lastBalance_ = Balance();
  }

  std::int64_t Owed() const override { return pickHeld_.value_or(0); }

  bool IsGrant(std::int64_t coins) const override {
    std::vector<std::int64_t> packs = {0};
    for (const PackHandler::Pack& pack : PackHandler::kPacks) packs.push_back(pack.coins);
    // A shop closed in the frame of its tap has still granted what was tapped: the receipt that covered it once now
    // waits for the disk, so a back press in that frame closes the shop beneath.
    for (const UIShopPopup* shop : World::I().FindComponents<UIShopPopup>(true)) {
      packs.insert(packs.end(), shop->packageCoins.begin(), shop->packageCoins.end());
    }
    // Two fingers may take two packs.
    for (const std::int64_t first : packs) {
      for (const std::int64_t second : packs) {
        if (std::ranges::count(kSceneRewards, coins - first - second) > 0) return true;
      }
    }
    return false;
  }

  const Node* NextButton() const override {
    const TableCore* table = Table();
    if (!table || !table->dealButton || !table->dealButton->interactable) return nullptr;
    const Node* button = table->dealButton->GetNode();
    return button->IsActive() ? button : nullptr;
  }

  /// Nothing of the scene front end ends the app.
  bool Quits(const Node* /*tapped*/) const override { return false; }

 private:
  GameCore* Single() const { return dynamic_cast<GameCore*>(table_.Get()); }
  GameCoreMulti* Multi() const { return dynamic_cast<GameCoreMulti*>(table_.Get()); }

  TableCore* Table() const {
    if (auto* single = World::I().FindComponent<GameCore>()) return single;
    return World::I().FindComponent<GameCoreMulti>();
  }

  void ChangeTable(TableCore* table) {
    if (hasDealed_ || isPicking_ || isRevealing_ || pickHeld_)
      throw std::runtime_error("the table closed in mid-round");
    table_ = table;
    hasDealed_ = table && table->hasDealed;
  }

  std::shared_ptr<const Paytable> Machine() const {
    return Single() ? GameCore::CurrentPaytable : GameCoreMulti::CurrentPaytable;
  }

  /// What the last round decided is paid before the next one takes its stake.
  void StartRound(Books& books) {
    if (const std::int64_t unpaid = CoinBalance::Unsettled(); unpaid != 0) {
      throw std::runtime_error(fmt::format("a round began with {} coins decided and not paid", unpaid));
    }
    books.bets += Stake();
    ++books.rounds;
    isDrawBooked_ = false;
  }

  void BookDraw(Books& books) {
    if (!std::exchange(isDrawBooked_, true)) books.wins += PayOnTable();
  }

  std::int64_t Stake() const {
    const int hands = Multi() ? Multi()->handQuantity : 1;
    return TableCore::CoinsPerBet() * table_->betNumber * hands;
  }

  std::int64_t PayOnTable() const {
    if (Single()) return PayOf(std::span(&Single()->HandOnTable(), 1), Machine(), Single()->betNumber);
    return PayOf(Multi()->Hands(), Machine(), Multi()->betNumber);
  }

  void CheckDecks() const {
    if (Single()) return CheckDeck(Single()->DeckCards(), *Machine());
    for (const std::vector<Card>& deck : Multi()->Decks()) CheckDeck(deck, *Machine());
  }

  /// The player has turned the main cards over to the draw, which is being shown.
  bool IsDrawing() const {
    if (!table_ || !table_->hasDealed) return false;
    const UICard* first = Single() ? Single()->uiCard1.Get() : Multi()->uiMainHand->cards.front().Get();
    return !first->isHoldable;
  }

  std::array<UICard*, kHandSize> SingleCards() const {
    return {Single()->uiCard1.Get(), Single()->uiCard2.Get(), Single()->uiCard3.Get(), Single()->uiCard4.Get(),
            Single()->uiCard5.Get()};
  }

  /// A double-up's stake has been taken and no card is picked yet.
  bool IsPicking() const {
    if (!Single()) return false;
    const std::array cards = SingleCards();
    return std::ranges::any_of(cards, [](const UICard* card) { return card->isDoubleUpGame; });
  }

  /// The game has decided the pick; the picked card shows once that is on disk, and its outcome is held back until
  /// then.
  void StartPick() {
    isRevealing_ = true;
    pickHeld_ = 0;
    pickHeld_ = Balance() - lastBalance_;
  }

  void SettlePick(Books& books) {
    const std::array cards = SingleCards();
    std::vector<const UICard*> shown;
    for (const UICard* card : std::span(cards).subspan(1)) {
      if (card->IsFaceUp()) shown.push_back(card);
    }
    if (shown.empty()) return;
    if (shown.size() > 1) throw std::runtime_error("the double-up showed more than the picked card");
    const Card::Value dealers = cards.front()->cardValue;
    const Card::Value picked = shown.front()->cardValue;
    const std::int64_t gain = picked == dealers ? 0 : picked > dealers ? stake_ : -stake_;
    if (gain != *pickHeld_) throw std::runtime_error(fmt::format("the double-up paid {}, not {}", *pickHeld_, gain));
    books.wins += gain;
    pickHeld_.reset();
  }

  /// The open table, as the one or the other kind.
  Handle<TableCore> table_;
  bool hasDealed_ = false;
  /// The books hold what the round's draw wins.
  bool isDrawBooked_ = false;
  bool isPicking_ = false;
  /// After a pick, until the table is idle again.
  bool isRevealing_ = false;
  /// The double-up's stake while no card is picked.
  std::int64_t stake_ = 0;
  std::int64_t lastBalance_ = 0;
  /// What the last pick changed, until the picked card shows.
  std::optional<std::int64_t> pickHeld_;
};

}  // namespace

std::unique_ptr<Auditor> MakeSceneAuditor() { return std::make_unique<SceneAuditor>(); }

}  // namespace tindlewick
