// The double-up of `VPGameMainBase`: after a single-hand win the player may stake it on one pick against the
// dealer's card.

#include "data/player/PDM.h"
#include "framework/MessageManger.h"
#include "framework/sound/SoundType.h"
#include "frontend/table/VPGameMainBase.h"
#include "frontend/table/VideoPokerToolUICtrl.h"
#include "poker/PokerCF.h"
#include "rulebook/VPGameEvent.h"

namespace tindlewick {
namespace {

constexpr int kDealerPosition = 0;
constexpr float kDoubleRevealSeconds = 1;

}  // namespace

bool VPGameMainBase::CheckCanDouble() const {
  return GameModel == VPGameModel::Single && TotalWinCount > 0 && IsIdle() && !IsDoubled;
}

void VPGameMainBase::DoDuble() {
  if (!CheckCanDouble()) return;
  GameNowState = VPGameState::Double;
  IsDoubled = true;
  HiddenTrainResult();
  tableDecks.ShuffleDeck();
  TurnDown(mainPokers);
  for (VPPokerCtrl* view : mainPokers) view->SetCard(tableDecks.DealNatural());
  mainPokers[kDealerPosition]->ShowBackAndFace(false);
  PokerCF::PlaySound(SoundType::double_card_flip);
  MessageManger::SendMessage(VPGameEvent::DoubleStart);
}

void VPGameMainBase::DoDoubleClickPoker(VPPokerCtrl& card) {
  if (card.Id == kDealerPosition) return;
  GameNowState = VPGameState::None;
  const Card::Value dealers = mainPokers[kDealerPosition]->PokerCard->value;
  const Card::Value picked = card.PokerCard->value;
  doubleResult_ = (picked > dealers) - (picked < dealers);
  // The coins move after the reveal.
  PDM::Decide(TotalWinCount * *doubleResult_);

  StartReveal()
      .Call({&card,
             [&card] {
               card.ShowBackAndFace(false);
               PokerCF::PlaySound(SoundType::double_card_flip);
             }})
      .Pause(kDoubleRevealSeconds)
      .Call({this, &VPGameMainBase::EndDouble});
}

void VPGameMainBase::PayDouble() {
  const std::int64_t delta = TotalWinCount * std::exchange(doubleResult_, std::nullopt).value();
  TotalWinCount += delta;
  PDM::ChangeCoin(delta);
  PDM::Decide(0);
}

// The coins move first: whatever becomes of a screen, the pick is paid and the table is free again.
void VPGameMainBase::EndDouble() {
  const int result = doubleResult_.value();
  PayDouble();
  MessageManger::SendMessage(VPGameEvent::DoubleFinish);
  for (VPPokerCtrl* view : mainPokers) view->SetBackAndFace(false);
  if (VideoPokerToolUICtrl::I) VideoPokerToolUICtrl::I->ShowDoubleInfo(result);
}

}  // namespace tindlewick
