#pragma once

#include <span>

#include "framework/resources/AssetKind.h"
#include "framework/resources/BundleStore.h"
#include "framework/resources/GameAsset.h"
#include "framework/singletons/SingleObject.h"

namespace tindlewick {

/// Turns an address into an asset: from the app's own resources, where even a callback is answered at once, or, with
/// AppConst::BundleMode, from downloaded bundles. T is Node, Sprite, AudioClip or TextAsset (see AssetKind).
///
///   Sprite face = ResourceManager::I().LoadAsset<Sprite>("CommonAssets/Sprite/HeadPic/", "3");
///
/// Nothing throws: a missing asset comes back empty, and a broken one is logged besides. `refObj` is the asset's user,
/// and its bundle stays loaded while that lives. Without one, a node is its own user and any other asset stays for
/// good.
class ResourceManager : public SingleObject<ResourceManager> {
 public:
  template <class T>
  using Callback = Delegate<void(Loaded<T>)>;
  template <class T>
  using ListCallback = Delegate<void(const std::vector<Loaded<T>>&)>;

  /// Bundle mode needs its manifest before the first load. `initOK` is not called when that cannot be loaded.
  void Initialize(std::string_view manifestName, Action initOK);

  template <class T>
  Loaded<T> LoadAsset(std::string_view abName, const std::string& assetName, const Trackable* refObj = nullptr);
  template <class T>
  Loaded<T> LoadAsset(const GameAsset& asset, const Trackable* refObj = nullptr) {
    return LoadAsset<T>(asset.abName, asset.assetName, refObj);
  }

  /// The callback is dropped without a call for an empty name, and for a bundle that is unknown or cannot be fetched.
  template <class T>
  void LoadAsset(std::string_view abName, const std::string& assetName, Callback<T> callback,
                 const Trackable* refObj = nullptr);
  template <class T>
  void LoadAsset(const GameAsset& asset, Callback<T> callback, const Trackable* refObj = nullptr) {
    if (!asset) return callback({});
    LoadAsset<T>(asset.abName, asset.assetName, std::move(callback), refObj);
  }
  /// Several assets of one bundle, whatever the mode; the missing ones are empty.
  template <class T>
  void LoadAsset(std::string_view abName, std::vector<std::string> assetNames, ListCallback<T> callback,
                 const Trackable* refObj = nullptr);
  /// From a bundle that the manifest does not list. It always answers.
  template <class T>
  void LoadSpecilAsset(std::string_view bundleName, const std::string& assetName, Callback<T> callback,
                       const Trackable* refObj = nullptr);

  /// A sprite of an atlas, through a cache.
  Sprite LoadMulitSprite(const std::string& abName, const std::string& atlasName, const std::string& spriteName,
                         const Trackable* refObj = nullptr);
  /// Forgets all cached sprites, those of one bundle, or one.
  void ClearnLoadSprites(const std::string& abName = {}, const std::string& atlasName = {},
                         const std::string& spriteName = {});
  static Sprite GetSpriteByName(std::span<const Sprite> sprites, std::string_view name);

  /// Whoever holds an asset of an unloaded bundle keeps it; `isThorough` at least takes its sprites from the cache.
  void UnloadUnUseAssetBundle(bool isThorough = false);
  void SetAssetBundlePermanent(std::string_view abName, bool isPermanent);
  void SetAssetBundlePermanent(const GameAsset& asset, bool isPermanent) {
    SetAssetBundlePermanent(asset.abName, isPermanent);
  }
  /// The record of the open bundle at that path of the manifest, or null.
  const AssetBundleInfo* FindBundle(const std::string& path) { return bundles_.Find(path); }

 private:
  BundleStore bundles_{*this};
  /// By bundle, and then by "atlas/sprite".
  std::map<std::string, std::map<std::string, Sprite>> _sLoadedSprite;
};

}  // namespace tindlewick
