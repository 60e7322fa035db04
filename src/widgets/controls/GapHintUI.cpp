#include "widgets/controls/GapHintUI.h"

#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"

namespace tindlewick {

void GapHintUI::ShowRestAdsUICtrl(Node* tfParent, Action onWillOverShow, Action onOverShow) {
  const Node* const original = Engine::I().Resources().LoadTemplate(resPath);
  if (!original) throw std::runtime_error("the template " + std::string(resPath) + " is missing");
  GapHintUI* const hint = original->Instantiate(tfParent)->Require<GapHintUI>();
  hint->onWillOverShow = std::move(onWillOverShow);
  hint->onOverShow = std::move(onOverShow);
}

void GapHintUI::OnAnimEnd() {
  // Asked for first, so that a callback that throws does not leave the screen covered.
  GetNode()->Destroy();
  onOverShow();
}

}  // namespace tindlewick
