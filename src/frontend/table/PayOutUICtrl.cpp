#include "frontend/table/PayOutUICtrl.h"

#include "frontend/table/VPGameMainBase.h"

namespace tindlewick {

void PayOutUICtrl::OnStart() {
  payList_ = PayListView(_payListOutBox, *VPGameMainBase::CurrentPaytable);
  ShowCredits();
}

void PayOutUICtrl::ChangeCredits(int change) {
  VPGameMainBase::I->AddPerHandBetMulti(change);
  ShowCredits();
}

void PayOutUICtrl::ShowCredits() const {
  const int credits = VPGameMainBase::I->BetPerHandMulti;
  payList_.HighlightColumn(credits);
  _betPerHandMulti->text = "BET" + std::to_string(credits);
}

}  // namespace tindlewick
