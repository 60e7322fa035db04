/*
 * Drives the cards of one hand and its result badge. SetHandResult must come before ShowDeal or
 * ShowDraw, which hide the old badge, give the cards growing delays and, if the stored name is not
 * empty, start a routine that shows the badge one step after the last card.
 */
#include "scenes/game/UIHand.h"

#include "engine/scene/Node.h"
#include "engine/templates/Bindings.h"
#include "framework/sound/OldSoundManager.h"
#include "scenes/game/TableCore.h"
#include "scenes/game/UIPaytableModule.h"
#include "services/tools/HapticFeedbackController.h"

namespace tindlewick {

void UIHand::OnCreate() {
  RequireBindings(*this);
  // Cards bound beforehand are kept; otherwise the order in which the children are found becomes
  // their place in the hand.
  if (cards.empty()) {
    for (UICard* card : GetNode()->GetAllInChildren<UICard>(true)) cards.emplace_back(card);
  }
  HidePaytableModule();
}

void UIHand::ShowDeal() {
  HidePaytableModule();
  for (const Handle<UICard>& card : cards) {
    card->Reset();
    card->FlipInstantBack();
  }
}

void UIHand::ShowDeal(const Hand& hand, float speed) {
  HidePaytableModule();
  for (int i = 0; i < kHandSize; ++i) {
    UICard& card = *cards[i];
    card.Reset();
    FlipCard(card, hand[i], static_cast<float>(i + 1) * speed, speed);
    card.isHoldable = true;
  }
  // One step after the fifth card: at speed 0.1 the cards turn from 0.1 to 0.5 s and the badge is
  // due at 0.6 s.
  if (!currentHandName.empty()) ShowPaytableModule(6 * speed, false);
}

void UIHand::ShowDraw(const Hand& hand, float speed, float startDelay) {
  HidePaytableModule();
  int turned = 0;
  for (int i = 0; i < kHandSize; ++i) {
    UICard& card = *cards[i];
    // Tested before Reset, which clears the flag. A held card takes no step either: with two held,
    // the other three turn at steps 1 to 3 and the badge follows at step 4.
    if (card.isHolded) continue;
    card.Reset();
    ++turned;
    FlipCard(card, hand[i], static_cast<float>(turned) * speed + startDelay, speed);
  }
  if (!currentHandName.empty()) ShowPaytableModule(static_cast<float>(turned + 1) * speed + startDelay, true);
}

void UIHand::FlipCard(UICard& card, const Card& to, float delay, float speed) {
  card.Flip(to, delay, noCardSound);
  // Flipped after use, so the next card gets the opposite. The comparison is exact: the caller has
  // to pass the very value 0.03f for the sounds to alternate.
  if (speed == kFastest) noCardSound = !noCardSound;
}

void UIHand::SetHandResult(std::string handName, std::int64_t coins, int colorID) {
  currentHandName = std::move(handName);
  currentCoins = coins;
  paytableColorID = colorID;
  hasCombination = !currentHandName.empty();
}

void UIHand::ShowPaytableModule(float delay, bool isDraw) {
  StopRoutine(badge_);
  badge_ = StartRoutine(ShowBadge(delay, isDraw));
}

void UIHand::HidePaytableModule() {
  // A badge routine still waiting would show the badge again after it was hidden, so it is stopped
  // first.
  StopRoutine(badge_);
  paytableModule->Hide();
}

void UIHand::Activate() { faderHolder->SetActive(false); }

void UIHand::Deactivate() { faderHolder->SetActive(true); }

Routine UIHand::ShowBadge(float delay, bool isDraw) {
  co_await Seconds(delay);
  co_await TableCore::UntilStored();
  // The fields are read after the waits, so a SetHandResult made meanwhile decides what the badge
  // shows.
  paytableModule->Show(currentHandName, currentCoins, paytableColorID);
  if (!isDraw) co_return;
  if (OldSoundManager* sound = OldSoundManager::instance()) sound->PlaySound("winmultihand");
  if (auto* haptics = HapticFeedbackController::instance()) {
    haptics->Trigger(HapticFeedbackController::FeedbackType::SelectionChange);
  }
}

}  // namespace tindlewick
