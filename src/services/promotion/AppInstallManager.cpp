/*
 * Keeps a stored record of each promoted app and works out from the device whether it is
 * installed, removed or open to promotion again. Init loads the saved list and builds one from the
 * settings only if nothing was stored. UpdateAllItemSate then moves each item between states, and
 * GetNewInstallCount counts the items which that step flagged for a reward.
 */
#include "services/promotion/AppInstallManager.h"

#include <fmt/core.h>

#include "engine/platform/Settings.h"
#include "services/bridge/SDKManager.h"
#include "services/common/CheckedJson.h"

namespace tindlewick {
namespace {

std::vector<std::string> OfEachApp(const std::string& field) {
  const Settings& settings = Engine::I().GetSettings();
  std::vector<std::string> values;
  for (const std::string& app : settings.Keys("promotedApps")) {
    values.push_back(settings.Text(fmt::format("promotedApps.{}.{}", app, field)));
  }
  return values;
}

// Only a change from NoInstall to Installed sets the reward and restarts the clock; an app
// reinstalled while still Deleted gets neither.
void UpdateState(AppItem& item) {
  using enum AppItemState;
  if (AppInstallManager::AppIsInstall(item.pakageName)) {
    if (item.state == NoInstall) {
      item.installTime = DateTime::Now();
      item.haveReward = true;
    }
    item.state = Installed;
    return;
  }
  if (item.state == Installed) item.state = Deleted;
  // Also reached in the pass that has just set Deleted. With a limit of 7, an app removed 7 whole
  // days after its install stays Deleted, and at 8 it becomes NoInstall, so a later install is
  // rewarded again.
  if (item.state == Deleted && item.InstallDayForNow() > AppInstallManager::m_ReinstallTime) item.state = NoInstall;
}

}  // namespace

std::vector<std::string> AppInstallManager::m_PackageNames() { return OfEachApp("package"); }
std::vector<std::string> AppInstallManager::m_DowloadPath() { return OfEachApp("storePage"); }

bool AppInstallManager::AppIsInstall(const std::string& pkg) { return SDKManager::I().IsInstallApp(pkg); }

void AppInstallManager::Init() {
  AllItems = CheckedJson::StoredList<AppItem>(appInstallInfoDataKey);
  if (AllItems.empty()) AddAllNeedMangerApp();
  Save();
}

void AppInstallManager::AddAllNeedMangerApp() {
  const std::vector<std::string> packages = m_PackageNames();
  const std::vector<std::string> pages = m_DowloadPath();
  AllItems.clear();
  for (std::size_t i = 0; i < packages.size(); ++i) {
    // An app that is already on the device starts as Installed with no reward flag, so it never
    // counts as a new install.
    const bool isInstalled = AppIsInstall(packages[i]);
    AllItems.push_back({.pakageName = packages[i],
                        .downloadUrl = pages[i],
                        .installTime = isInstalled ? DateTime::Now() : DateTime(),
                        .state = isInstalled ? AppItemState::Installed : AppItemState::NoInstall});
  }
}

void AppInstallManager::Save() const {
  Engine::I().Stored().SetString(appInstallInfoDataKey, JsonHelper::ToJson(AllItems));
}

void AppInstallManager::UpdateAllItemSate(bool isSave) {
  if (AllItems.empty()) return;
  for (AppItem& item : AllItems) UpdateState(item);
  if (isSave) Save();
}

int AppInstallManager::GetNewInstallCount(bool needRest, bool needUpdate) {
  if (needUpdate) UpdateAllItemSate(true);
  // Counted before the flags are cleared below, so an install is reported once when needRest is
  // set.
  const auto count = static_cast<int>(std::ranges::count(AllItems, true, &AppItem::haveReward));
  if (needRest) {
    for (AppItem& item : AllItems) item.haveReward = false;
    Save();
  }
  return count;
}

}  // namespace tindlewick
