/*
 * Fills the list of platform texts from the settings, one record for each id under
 * "platformStrings".
 */
#include "services/platform/PlatformStringConfiguration.h"

#include "engine/Engine.h"
#include "engine/platform/Settings.h"
#include "services/platform/CurrentPlatform.h"

namespace tindlewick {

PlatformStringConfiguration::PlatformStringConfiguration() {
  const Settings& settings = Engine::I().GetSettings();
  for (const std::string& id : settings.Keys("platformStrings")) {
    // For an id "store", the iOS text is read from "platformStrings.store.iOS", so the settings
    // must spell platforms as CurrentPlatform does.
    const auto on = [&](const char* platform) { return settings.Text("platformStrings." + id + "." + platform); };
    stringData.push_back({id, on(CurrentPlatform::IOS), on(CurrentPlatform::ANDROID), on(CurrentPlatform::FIREOS)});
  }
}

}  // namespace tindlewick
