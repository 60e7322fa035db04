/*
 * Plays the card tables by tapping as a player would, and reads the outcome back from the pictures
 * on the cards. A round is Deal, then taps on cards to hold, then Draw; Deal and Draw tap the same
 * button and differ in what they wait for. OpenTable and Machine look for the single-hand table
 * first, so the other methods work on either kind. PayOnShow scores the visible hands against the
 * paytable itself instead of asking the table what it paid.
 */
#include "support/ScenesGame.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/scene/World.h"
#include "rulebook/paytables/Paytables.h"
#include "rulebook/rules/HandDetector.h"
#include "rulebook/trainers/DrawCensus.h"
#include "scenes/Scenes.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"

namespace tindlewick {
namespace {

TableCore& OpenTable() {
  if (auto* single = World::I().FindComponent<GameCore>()) return *single;
  if (auto* multi = World::I().FindComponent<GameCoreMulti>()) return *multi;
  throw std::runtime_error("no table is open");
}

// Unlike OpenTable this does not throw: without a single-hand table it gives the multi-hand
// paytable, whether or not such a table is open.
std::shared_ptr<const Paytable> Machine() {
  return World::I().FindComponent<GameCore>() ? GameCore::CurrentPaytable : GameCoreMulti::CurrentPaytable;
}

/// A face is named "rank_suit".
Card CardOn(const UICard& card) {
  std::string name = card.faceImage->Get<Image>()->ShownSprite()->name;
  // "12_3" becomes 123, the number that NumberToCard takes. A name that does not begin with a
  // number makes stoi throw, so the card has to show its face.
  std::erase(name, '_');
  return Card::NumberToCard(std::stoi(name));
}

std::vector<UICard*> MainCards() {
  std::vector<UICard*> main;
  for (UICard* card : World::I().FindComponents<UICard>()) {
    if (card->isMainCard) main.push_back(card);
  }
  // A position in this list is the card's place in the hand, whatever order the search found the
  // cards in.
  std::ranges::sort(main, {}, [](const UICard* card) { return card->index; });
  return main;
}

}  // namespace

std::int64_t SceneCoins() { return GameCore::coins; }

DriverOptions ScenesGame::Table(std::string_view machine, int hands, std::function<void()> prepare) {
  // Copied because the lambda runs later, when the text behind the view may be gone.
  const std::string name(machine);
  return {.scene = std::string(hands == 0 ? Scenes::kGame : Scenes::kGameMulti), .prepare = [name, hands, prepare] {
            GameCore::multiHands = hands;
            (hands == 0 ? GameCore::CurrentPaytable : GameCoreMulti::CurrentPaytable) = Paytables::Create(name);
            // Runs last, so that it can replace the paytable or the number of hands set above.
            if (prepare) prepare();
          }};
}

bool ScenesGame::IsMulti() const { return World::I().FindComponent<GameCoreMulti>() != nullptr; }

void ScenesGame::Deal() {
  app_.Tap("Deal/Button");
  // The text shows that the deal is done, and interactable that the button can be tapped again.
  app_.WaitUntil([] { return OpenTable().dealButtonText->text == "DRAW" && OpenTable().dealButton->interactable; });
}

void ScenesGame::Draw() {
  app_.Tap("Deal/Button");
  app_.WaitUntil([] { return OpenTable().IsIdle() && OpenTable().dealButton->interactable; });
}

// A position outside the hand throws, through at().
void ScenesGame::TapCard(int position) { app_.Tap(MainCards().at(position)->GetNode()); }

// With K K 7 4 2 it taps positions 0 and 1. Three of a kind or two pairs are held whole, since
// each card only needs one other of its value. A wild card is kept without a match.
void ScenesGame::HoldPairs() {
  const std::vector<UICard*> cards = MainCards();
  for (int i = 0; i < kHandSize; ++i) {
    const Card card = CardOn(*cards[i]);
    bool keep = card.IsWild();
    for (int j = 0; j < kHandSize; ++j) {
      if (j != i && CardOn(*cards[j]).value == card.value && !card.IsWild()) keep = true;
    }
    if (keep) TapCard(i);
  }
}

void ScenesGame::PlayUntilWin() {
  for (int round = 0; round < 200; ++round) {
    Deal();
    HoldPairs();
    Draw();
    // Draw has waited for the table to be idle, so the cards read here are the final ones.
    if (PayOnShow() > 0) return;
  }
  throw std::runtime_error("no win in 200 rounds");
}

void ScenesGame::WaitForTrainer() {
  const std::shared_ptr<const Paytable> machine = Machine();
  app_.WaitInRealTime([&] { return DrawCensus::Find(machine) != nullptr; });
  app_.WaitUntil([] { return !OpenTable().isWaitingForTrainer; });
}

void ScenesGame::PlayUntilNotOptimal() {
  for (int round = 0; round < 100; ++round) {
    Deal();
    Draw();
    WaitForTrainer();
    // Gives the screen one more step to put up the verdict before it is looked for.
    app_.Step();
    if (app_.Sees("Trainer/NotOptimal")) return;
  }
  throw std::runtime_error("every hold was the best");
}

void ScenesGame::WaitForTicker() {
  app_.WaitUntil([] { return OpenTable().justWonCredits == 0; }, 600);
}

std::vector<Hand> ScenesGame::HandsOnShow() const {
  std::vector<Hand> shown;
  std::vector<std::vector<UICard*>> byHand;
  for (UIHand* hand : World::I().FindComponents<UIHand>()) {
    std::vector<UICard*> cards;
    cards.reserve(hand->cards.size());
    for (const Handle<UICard>& card : hand->cards) cards.push_back(card.Get());
    byHand.push_back(cards);
  }
  // Without any UIHand on the table, the main cards are the only hand.
  if (byHand.empty()) byHand.push_back(MainCards());
  // Brings the main hand to the front and leaves the others in the order found. It looks at the
  // first card, so no hand may be empty.
  std::ranges::stable_partition(byHand, [](const auto& cards) { return cards.front()->isMainCard; });
  for (const auto& cards : byHand) {
    // One card lying face down leaves out the whole hand.
    if (!std::ranges::all_of(cards, &UICard::IsFaceUp)) continue;
    Hand hand;
    for (int i = 0; i < kHandSize; ++i) hand[i] = CardOn(*cards[i]);
    shown.push_back(hand);
  }
  return shown;
}

std::int64_t ScenesGame::PayOnShow() const {
  const Paytable& machine = *Machine();
  std::int64_t pay = 0;
  for (const Hand& hand : HandsOnShow()) {
    // Hands worth 5 and 10 credits at 20 coins a bet unit pay 300. The cast makes the product 64
    // bits wide.
    pay += static_cast<std::int64_t>(machine.GetCreditAmountForCombination(
               HandDetector::GetHandCombination(machine, hand), OpenTable().betNumber)) *
           TableCore::CoinsPerBet();
  }
  return pay;
}

// At 20 coins a unit, a bet of 5 on 3 hands costs 300.
std::int64_t ScenesGame::Stake() const {
  const int hands = IsMulti() ? World::I().FindComponent<GameCoreMulti>()->handQuantity : 1;
  return TableCore::CoinsPerBet() * OpenTable().betNumber * hands;
}

// These three dereference the search result at once, so the table asked for has to be open.
GameCore& TheSingleTable() { return *World::I().FindComponent<GameCore>(); }
GameCoreMulti& TheMultiTable() { return *World::I().FindComponent<GameCoreMulti>(); }
TableCore& TheTable() { return *World::I().FindComponent<TableCore>(); }

std::string MachineWithRows(std::size_t rows) {
  for (const std::string_view name : Paytables::ClassNames()) {
    if (Paytables::Create(name)->rows.size() == rows) return std::string(name);
  }
  throw std::runtime_error("no machine has " + std::to_string(rows) + " rows");
}

void EnterTheMenu(Driver& app) {
  app.Step();
  app.Tap("StartScreen/Start");
  app.WaitUntil([] { return Engine::I().SceneName() == Scenes::kModeSelection; });
  app.Step();
}

}  // namespace tindlewick
