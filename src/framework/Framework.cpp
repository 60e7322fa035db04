#include "framework/Framework.h"

#include "engine/Engine.h"
#include "engine/templates/Register.h"
#include "framework/MessageManger.h"
#include "framework/definitions/AppConst.h"
#include "framework/screens/UITypeSign.h"
#include "framework/sound/OldSoundManager.h"

namespace tindlewick {

void RegisterFrameworkComponents() {
  RegisterComponents<MyMachineTest, OldSoundManager, TestCompression, UITypeSign>();
}

void StartFramework() {
  AppConst::Load(Engine::I().GetSettings());
  MessageManger::I();
}

}  // namespace tindlewick
