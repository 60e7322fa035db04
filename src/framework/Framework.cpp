#include "framework/Framework.h"

#include "engine/Engine.h"
#include "engine/platform/Settings.h"
#include "engine/templates/Register.h"
#include "framework/MessageManger.h"
#include "framework/definitions/AppConst.h"
#include "framework/log/LogManger.h"
#include "framework/screens/UITypeSign.h"
#include "framework/sound/OldSoundManager.h"
#include "helpers/Describe.h"

namespace tindlewick {

void RegisterFrameworkComponents() {
  RegisterComponents<MyMachineTest, OldSoundManager, TestCompression, UITypeSign>();
}

void StartFramework() {
  const Settings& settings = Engine::I().GetSettings();
  AppConst::Load(settings);
  // The log file opens before either front end starts, so that it holds all that each has to say.
  const std::string level = settings.Text("boot.logLevel");
  const std::optional<MyLogLevel> logLevel = EnumFromName<MyLogLevel>(level);
  if (!logLevel) throw std::runtime_error("the setting boot.logLevel cannot be \"" + level + "\"");
  LogManger::I().Init(Engine::I().IsMobile(), *logLevel);
  MessageManger::I();
}

}  // namespace tindlewick
