#include "device/StandInOfferwall.h"

namespace tindlewick {

void StandInOfferwall::ShowOfferwall(const std::string&) {
  if (placard_) return;
  placard_ = &Placard::Show("OfferwallPlacard");
  placard_->onClosed = {this, [this] { onClosed(); }};
  onOpened();
}

// With nothing ever pending there is nothing to tell, and the screens that poll stay idle.
void StandInOfferwall::RequestCredits() {}

}  // namespace tindlewick
