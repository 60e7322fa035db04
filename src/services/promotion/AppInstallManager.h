#pragma once

#include "framework/singletons/SingleSysObj.h"
#include "services/promotion/AppItem.h"

namespace tindlewick {

/// The stored list of the promoted apps, which are the settings' "promotedApps", and their install states.
class AppInstallManager : public SingleSysObj<AppInstallManager> {
 public:
  static constexpr const char* appInstallInfoDataKey = "appInstallInfoData";
  /// The days from its install after which a removed app is promoted again.
  static constexpr int m_ReinstallTime = 7;

  /// The package identifiers and the store pages, in the order of the list.
  static std::vector<std::string> m_PackageNames();
  static std::vector<std::string> m_DowloadPath();
  static bool AppIsInstall(const std::string& pkg);

  void Init() override;
  void AddAllNeedMangerApp();
  void Save() const;
  AppItem* GetItemByPkgName(const std::string& pkgName) { return AppItem::GetItemByPkgName(AllItems, pkgName); }
  void UpdateAllItemSate(bool isSave);
  /// Counts the installs that are still to be rewarded; `needRest` marks them as rewarded.
  int GetNewInstallCount(bool needRest, bool needUpdate);

  std::vector<AppItem> AllItems;
};

}  // namespace tindlewick
