#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "helpers/DateTime.h"
#include "helpers/Describe.h"

namespace tindlewick {

BOOST_DEFINE_ENUM_CLASS(AppItemState, None, Installed, NoInstall, Deleted)

/// One of the maker's other apps, and what is known of it on this device.
struct AppItem {
  /// The first with that package identifier, or null.
  static AppItem* GetItemByPkgName(std::vector<AppItem>& items, const std::string& pkgName) {
    const auto found = std::ranges::find(items, pkgName, &AppItem::pakageName);
    return found == items.end() ? nullptr : &*found;
  }

  /// In whole days.
  int InstallDayForNow() const { return (DateTime::Now() - installTime).Days(); }

  std::string pakageName;
  /// Its page in the store.
  std::string downloadUrl;
  DateTime installTime;
  AppItemState state = AppItemState::None;
  /// A fresh install is still to be rewarded.
  bool haveReward = false;
};
BOOST_DESCRIBE_STRUCT(AppItem, (), (pakageName, downloadUrl, installTime, state, haveReward))

}  // namespace tindlewick
