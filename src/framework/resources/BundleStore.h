#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/Bundle.h"
#include "engine/scene/Component.h"
#include "framework/resources/AssetBundleInfo.h"

namespace tindlewick {

/// The open bundles of the download folder: opens them with what they need, and closes those that nothing uses.
/// An `abName` is an asset's address, such as "VideoPoker/Sound/"; a `path` is a bundle's file within the folder.
class BundleStore : public Trackable {
 public:
  /// A request that is never served is dropped without a call.
  using LoadAssetRequest = Delegate<void(AssetBundleInfo&)>;

  /// `host` runs the routines, and owns the store.
  explicit BundleStore(Component& host) : host_(host) {}

  void SetManifest(BundleManifest manifest) { m_AssetBundleManifest = std::move(manifest); }

  /// Opens the bundle now; null when that fails.
  AssetBundleInfo* Load(std::string_view abName);
  /// Serves the request at once for an open bundle, or else when the one fetch for all its requests has ended.
  void Request(std::string_view abName, LoadAssetRequest request);
  /// Opens a bundle without the manifest, from the download folder or else the app's own, and keeps it for good.
  /// Answers null when it is in neither.
  void RequestSpecial(std::string_view abName, Delegate<void(AssetBundleInfo*)> answer);

  void SetPermanent(std::string_view abName, bool isPermanent);
  /// Unloads the bundles that nothing uses, and returns them for a last look.
  std::vector<std::shared_ptr<AssetSource>> Sweep();

  /// Null unless it is open.
  AssetBundleInfo* Find(const std::string& path);

 private:
  /// The bytes that have been fetched, by path; none where the fetch failed.
  using Fetched = std::map<std::string, std::optional<std::string>>;

  /// Logs an error for a name that the manifest does not list.
  std::optional<std::string> GetRealAssetPath(std::string_view abName) const;
  std::vector<std::string> DependenciesOf(const std::string& path) const;

  AssetBundleInfo* Open(const std::string& path, const Fetched& fetched);
  AssetBundleInfo* Register(const std::string& path, std::shared_ptr<AssetSource> bundle);
  void UnloadIfUnused(const std::string& path, std::vector<std::shared_ptr<AssetSource>>& unloaded);

  Routine Serve(std::string path);
  Routine ServeSpecial(std::string path, Delegate<void(AssetBundleInfo*)> answer);

  Component& host_;
  std::optional<BundleManifest> m_AssetBundleManifest;
  std::map<std::string, AssetBundleInfo> m_LoadedAssetBundles;
  /// A path is here for as long as a routine serves it.
  std::map<std::string, std::vector<LoadAssetRequest>> m_LoadRequests;
};

}  // namespace tindlewick
