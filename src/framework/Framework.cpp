#include "framework/Framework.h"

#include "engine/Engine.h"
#include "engine/templates/Register.h"
#include "framework/MessageManger.h"
#include "framework/definitions/AppConst.h"
#include "framework/screens/UITypeSign.h"
#include "framework/sound/OldSoundManager.h"
#include "helpers/ThreadHelper.h"

namespace tindlewick {

void RegisterFrameworkComponents() {
  RegisterComponents<MyMachineTest, OldSoundManager, TestCompression, UITypeSign>();
}

void StartFramework() {
  Engine& engine = Engine::I();
  AppConst::Load(engine.GetSettings());
  engine.onQuit.Add(ThreadHelper::JoinAll);
  MessageManger::I();
}

}  // namespace tindlewick
