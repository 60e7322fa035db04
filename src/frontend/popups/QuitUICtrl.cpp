#include "frontend/popups/QuitUICtrl.h"

#include "framework/screens/UIManager.h"

namespace tindlewick {

void QuitUICtrl::OpenUI(Delegate<void(bool)> callback) {
  UIManager::I().OpenUI(UITypeDefine::QuitUI,
                        [callback](Node* popup) { popup->Require<QuitUICtrl>()->callback = callback; });
}

void QuitUICtrl::Answer(bool wantsToQuit) {
  CloseUI([answer = callback, wantsToQuit] { answer(wantsToQuit); });
}

}  // namespace tindlewick
