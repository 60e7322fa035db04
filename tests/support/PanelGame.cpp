/*
 * Plays the panel scene by tapping node paths, and reads the outcome from the pictures on the
 * cards and from the table object. A game goes from ReachLobby through OpenMachine to rounds of
 * Deal, holds and Draw, where each step waits for the control that shows the next one is possible.
 * HandsOnShow feeds both the choice of holds and the pay, which the game's own HandDetector works
 * out.
 */
#include "support/PanelGame.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/player/PlayerGD.h"
#include "data/stores/AccountDataManager.h"
#include "frontend/guide/TouristGuideManager.h"
#include "frontend/popups/WelcomeUICtrl.h"
#include "frontend/table/VPGameMainBase.h"
#include "rulebook/rules/HandDetector.h"

namespace tindlewick {
namespace {

constexpr int kTilesPerPage = 9;

std::string MainCard(int position) { return fmt::format("MainPokerList/MainPoker[{}]", position); }

/// A face is named "rank_suit".
Card CardOn(const Image& face) {
  // With the underscore gone the name is one number: "12_3" becomes 123, which NumberToCard takes.
  std::string name = face.ShownSprite()->name;
  std::erase(name, '_');
  return Card::NumberToCard(std::stoi(name));
}

}  // namespace

DriverOptions PanelGame::Regular(std::function<void()> prepare) {
  return {.scene = App::kPanelsScene, .prepare = [prepare] {
            AccountDataManager::Init("gust");
            WelcomeUICtrl::SetAcceptPrivate(true);
            TouristGuideManager::SetTouristGuideState(TouristGuideManager::jumpTouristGuideIndex,
                                                      TouristGuideCode::FinishTorist);
            PlayerGD::w().IsBuyRemoveAd = true;
            // Runs last, so that a test can override what was set above.
            if (prepare) prepare();
          }};
}

DriverOptions PanelGame::AsStored(std::filesystem::path dataFolder) {
  return {.scene = App::kPanelsScene, .dataFolder = std::move(dataFolder)};
}

void PanelGame::ReachLobby() {
  app_.WaitFor("VPLevelMapUI");
  app_.WaitUntil([this] { return !app_.Sees("LoadingUI"); });
  // Gives the interstitial time to appear once loading is over; it is closed only if it did.
  app_.Wait(0.4);
  if (app_.Sees("InterstitialPlacard")) app_.Tap("InterstitialPlacard/Close");
  app_.Wait(0.5);
}

void PanelGame::OpenMachine(int level, int hands) {
  app_.Tap(hands == 0 ? "SwapButton/SingleHand" : "SwapButton/MultiHand");
  if (hands > 0) app_.Tap(hands == 1 ? "One" : hands == 3 ? "Three" : hands == 5 ? "Five" : "Ten");
  // Levels count from 1, pages and tiles from 0. Level 12 gives page 11 / 9 = 1 and tile 11 % 9 =
  // 2.
  const int page = (level - 1) / kTilesPerPage;
  app_.Tap(fmt::format("PointBack[{}]", page));
  TapWhenReady(fmt::format("LevelGroup[{}]/LevelItem[{}]/Tile", page, (level - 1) % kTilesPerPage));
  app_.Step();
}

void PanelGame::BackToLobby() {
  TapAndWait("OprationPanel/Menu");
  TapAndWait("LoBBy");
}

void PanelGame::TapWhenReady(std::string_view path) {
  app_.WaitFor(path);
  // A control can exist before it takes taps, so up to 300 more frames are stepped. After that the
  // tap is tried regardless.
  for (int frames = 0; frames < 300 && !app_.CanTap(path); ++frames) app_.Step();
  app_.Tap(path);
}

void PanelGame::TapAndWait(std::string_view path) {
  TapWhenReady(path);
  app_.Wait(0.6);
}

void PanelGame::Deal() {
  app_.Tap("DealGroups/Deal");
  app_.WaitFor("DealGroups/Draw");
}

void PanelGame::Draw() {
  app_.Tap("DealGroups/Draw");
  app_.WaitFor("DealGroups/Deal");
}

void PanelGame::HoldPairs() {
  // The main hand is last in the list, and it must lie fully face up here, as it does after Deal.
  const Hand hand = HandsOnShow().back();
  for (int position = 0; position < kHandSize; ++position) {
    // The count includes the card itself, so more than one means a match. With 9 9 K 4 2,
    // positions 0 and 1 are tapped.
    if (hand[position].IsWild() || std::ranges::count(hand, hand[position].value, &Card::value) > 1) TapCard(position);
  }
}

void PanelGame::PlayUntilWin() {
  do {
    Deal();
    HoldPairs();
    Draw();
  } while (PayOnShow() == 0);
}

void PanelGame::TapCard(int position) { app_.Tap(MainCard(position) + "/Poker"); }

std::vector<Hand> PanelGame::HandsOnShow() const {
  std::vector<Hand> hands;
  for (const Node* list : app_.FindAll("PokerList")) {
    Hand hand;
    int faces = 0;
    for (const Node* card : list->Children()) {
      // A card lying face down has an inactive face and is not counted, so a hand that is only
      // partly turned is left out.
      const Image& face = *card->Require<Image>("Poker/Face");
      if (face.GetNode()->IsActive()) hand.at(faces++) = CardOn(face);
    }
    if (faces == kHandSize) hands.push_back(hand);
  }
  return hands;
}

std::int64_t PanelGame::PayOnShow() const {
  const VPGameMainBase& table = *VPGameMainBase::I;
  std::int64_t credits = 0;
  for (const Hand& hand : HandsOnShow()) {
    HandIndexes indexes;
    std::ranges::transform(hand, indexes.begin(), &Card::ToIndex);
    // Credits are summed over the hands first and multiplied by the bet once: hands worth 5 and 10
    // at a BetCount of 2 pay 30.
    credits += HandDetector::GetCoinValueForHand(*table.CurrentPaytable, indexes, table.BetPerHandMulti);
  }
  return credits * table.BetCount;
}

Card PanelGame::Peek(int position) const {
  return app_.Find(MainCard(position))->Require<VPPokerCtrl>()->PokerCard.value();
}

std::int64_t Coins() { return PlayerGD::r().CoinCount; }

VPGameMainBase& Table() { return *VPGameMainBase::I; }

bool DeckIsWhole() {
  // Compares regardless of order but with multiplicity, so a lost card or a doubled one makes this
  // false.
  return std::ranges::is_permutation(Table().GetDeck().Cards(), Table().CurrentPaytable->deck.cards);
}

}  // namespace tindlewick
