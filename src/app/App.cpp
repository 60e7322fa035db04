/*
 * Brings the game up in one constructor. Empty folders get their defaults, the settings are read
 * and overlaid, the engine is built from both, and then the layers register one after another on
 * top of it.
 */
#include "app/App.h"

#include "data/DataComponents.h"
#include "data/DeferredSave.h"
#include "data/PlayerPrefKeys.h"
#include "device/Device.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoredSettings.h"
#include "framework/Framework.h"
#include "frontend/FrontendComponents.h"
#include "poker/PokerComponents.h"
#include "scenes/ScenesComponents.h"
#include "services/ServicesComponents.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "slots/SlotsComponents.h"
#include "widgets/WidgetComponents.h"

namespace tindlewick {
namespace {

// Works on a copy, so the caller's options stay as they were.
EngineOptions WithDefaults(EngineOptions options) {
  if (options.assetFolder.empty()) options.assetFolder = Desktop::ProgramFolder().parent_path() / "assets";
  if (options.dataFolder.empty()) options.dataFolder = Desktop::DataFolder("tindlewick");
  return options;
}

// Runs before the engine exists, so it works out the asset folder for itself. The text is laid on
// last and wins over the file.
Settings LoadSettings(const AppOptions& options) {
  Settings settings(WithDefaults(options.engine).assetFolder / "settings.json");
  if (!options.settingsFile.empty()) settings.OverlayFile(options.settingsFile);
  if (!options.settingsText.empty()) settings.OverlayText(options.settingsText);
  return settings;
}

}  // namespace

App::App(const AppOptions& options) : engine(WithDefaults(options.engine), LoadSettings(options)) {
  RegisterEngineComponents();
  RegisterFrameworkComponents();
  RegisterWidgetComponents();
  StartFramework();
  RegisterDataComponents();
  // The engine read the stored settings before it knew whose keys they hold.
  engine.Stored().KeepAsideDamagedKeys(PlayerPrefKeys::kKept);
  RegisterServicesComponents();
  AnalyticsHandlerAdjust::SetStoreStrings();
  RegisterDeviceComponents();
  PlugInStandIns();
  RegisterPokerComponents();
  RegisterFrontendComponents();
  RegisterScenesComponents();
  RegisterSlotsComponents();
  // Lets the engine's save write pending deferred saves at once instead of waiting for their
  // frames.
  engine.onSave.Add(DeferredSave::FlushAll);
}

}  // namespace tindlewick
