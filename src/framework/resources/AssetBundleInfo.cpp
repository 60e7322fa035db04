#include "framework/resources/AssetBundleInfo.h"

#include <algorithm>

namespace tindlewick {

void AssetBundleInfo::AddAssetRenference(const std::string& assetName, const Trackable* user) {
  isDirectLoad = true;
  isPermanent |= !user;
  if (isPermanent) return;
  std::vector<MyWeakReference>& users = assetRenfercenceMap[assetName];
  const auto isUser = [user](const MyWeakReference& known) { return known.Target == user; };
  if (std::ranges::none_of(users, isUser)) users.push_back({user});
}

const std::vector<MyWeakReference>* AssetBundleInfo::GetRenfercenceObjs(const std::string& assetName) const {
  const auto entry = assetRenfercenceMap.find(assetName);
  return entry == assetRenfercenceMap.end() ? nullptr : &entry->second;
}

void AssetBundleInfo::RemoveUnUseAsset() {
  for (auto& [assetName, users] : assetRenfercenceMap) {
    std::erase_if(users, [](const MyWeakReference& user) { return !user.isAlive(); });
  }
  std::erase_if(assetRenfercenceMap, [](const auto& entry) { return entry.second.empty(); });
}

bool AssetBundleInfo::CanDestroy(bool removeDeadUsersFirst) {
  if (removeDeadUsersFirst) RemoveUnUseAsset();
  return !isPermanent && !AssetHaveRenference() && referencedCount <= 0;
}

}  // namespace tindlewick
