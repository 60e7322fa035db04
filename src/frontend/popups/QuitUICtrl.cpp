/*
 * Opens the quit question with a callback and passes it true or false once the popup has closed.
 */
#include "frontend/popups/QuitUICtrl.h"

#include "framework/screens/UIManager.h"
#include "net/account/LoginManager.h"

namespace tindlewick {

void QuitUICtrl::OpenUI(Delegate<void(bool)> callback) {
  UIManager::I().OpenUI(UITypeDefine::QuitUI,
                        [callback](Node* popup) { popup->Require<QuitUICtrl>()->callback = callback; });
}

void QuitUICtrl::OnCreate() {
  QuitUICtrl_Base::OnCreate();
  LoginManager::I().CheckSyncData();
}

void QuitUICtrl::Answer(bool wantsToQuit) {
  // The callback is copied into the closure, so the answer does not read the popup's member after
  // closing.
  CloseUI([answer = callback, wantsToQuit] { answer(wantsToQuit); });
}

}  // namespace tindlewick
