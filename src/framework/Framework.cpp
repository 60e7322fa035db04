#include "framework/Framework.h"

#include "engine/Engine.h"
#include "engine/templates/Register.h"
#include "framework/MessageManger.h"
#include "framework/definitions/AppConst.h"
#include "framework/definitions/BootSettings.h"
#include "framework/log/LogManger.h"
#include "framework/screens/UITypeSign.h"
#include "framework/sound/OldSoundManager.h"

namespace tindlewick {

void RegisterFrameworkComponents() {
  RegisterComponents<MyMachineTest, OldSoundManager, TestCompression, UITypeSign>();
}

void StartFramework() {
  AppConst::Load(Engine::I().GetSettings());
  // The log file opens before either front end starts, so that it holds all that each has to say.
  LogManger::I().Init(Engine::I().IsMobile(), BootSettings::Choice<MyLogLevel>("logLevel"));
  MessageManger::I();
}

}  // namespace tindlewick
