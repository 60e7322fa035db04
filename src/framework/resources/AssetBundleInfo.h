#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "helpers/Handle.h"

namespace tindlewick {

class AssetSource;

/// An object that uses an asset, for as long as it lives.
struct MyWeakReference {
  bool isAlive() const { return Target != nullptr; }

  Handle<const Trackable> Target;
};

/// An open bundle, and what keeps it open.
class AssetBundleInfo {
 public:
  explicit AssetBundleInfo(std::shared_ptr<AssetSource> bundle) : assetBundle(std::move(bundle)) {}

  /// An asset that is handed out without a user keeps its bundle for good.
  void AddAssetRenference(const std::string& assetName, const Trackable* user);
  /// Null for an asset without users.
  const std::vector<MyWeakReference>* GetRenfercenceObjs(const std::string& assetName) const;
  /// Forgets the users that have died.
  void RemoveUnUseAsset();
  bool AssetHaveRenference() const { return !assetRenfercenceMap.empty(); }
  bool CanDestroy(bool removeDeadUsersFirst);

  std::shared_ptr<AssetSource> assetBundle;
  /// How many open bundles and special loads need this one.
  int referencedCount = 0;
  /// The bundles in whose count this one stands. It gives each back once, as it is unloaded.
  std::vector<std::string> heldDependencies;
  bool isPermanent = false;
  /// An asset was taken from it, so it is not only open for the sake of others.
  bool isDirectLoad = false;

 private:
  std::map<std::string, std::vector<MyWeakReference>> assetRenfercenceMap;
};

}  // namespace tindlewick
