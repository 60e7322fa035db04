/*
 * Sends each load to the app's own resources or to the bundle store, depending on
 * AppConst::BundleMode. In bundle mode the store supplies an open bundle's record, and TakeAsset
 * loads the asset from it and records the user that keeps the bundle in use. The callback forms do
 * the same once the store answers, so they carry the user as a handle that can outlast it. Sprites
 * of an atlas go through a cache on top of this, which a thorough unload prunes.
 */
#include "framework/resources/ResourceManager.h"

#include "engine/Engine.h"
#include "framework/Util.h"
#include "framework/definitions/AppConst.h"
#include "helpers/FunHelper.h"

namespace tindlewick {
namespace {

constexpr const char* kManifestAsset = "AssetBundleManifest";

/// Who uses an asset: none was named, or one that may have died while the bundle was on its way.
using User = std::optional<Handle<const Trackable>>;

User UserOf(const Trackable* refObj) { return refObj ? User(refObj) : std::nullopt; }

// An exception from loading ends in the log, so callers only have to test for an empty result.
template <class T>
Loaded<T> LoadFrom(AssetSource& source, const std::string& path) {
  return FunHelper::Try([&] { return AssetKind<T>::Load(source, path); }, Util::LogFailure);
}

/// The folder is all before the last "/": what follows that only names the asset's own bundle.
template <class T>
Loaded<T> LoadBuiltIn(std::string_view abName, const std::string& assetName) {
  // "CommonAssets/Sprite/HeadPic/" with "3" gives "CommonAssets/Sprite/HeadPic/3", and
  // "Cards/deck" with "ace" gives "Cards/ace". Without a slash the folder is empty.
  const std::size_t slash = abName.rfind('/');
  const std::string folder(abName.substr(0, slash == abName.npos ? 0 : slash));
  return LoadFrom<T>(Engine::I().Resources(), folder + "/" + assetName);
}

// Loads one asset from an open bundle and records its use; a null `info` gives an empty result. A
// failed load records nothing, so it neither marks the bundle as directly loaded nor keeps it in
// use.
template <class T>
Loaded<T> TakeAsset(AssetBundleInfo* info, const std::string& assetName, User user) {
  if (!info) return {};
  // A new node's hooks may close screens, and the sweep that follows must leave this bundle alone.
  ++info->referencedCount;
  Loaded<T> asset = LoadFrom<T>(*info->assetBundle, assetName);
  --info->referencedCount;
  if (!asset) return {};
  // Makes the bundle a starting point for Sweep, which looks only at bundles with this flag.
  info->isDirectLoad = true;
  if constexpr (std::same_as<Loaded<T>, Node*>) {
    if (!user) user = asset;
  }
  // Three cases: a living user is recorded, no named user is recorded as null, and a user that has
  // died in the meantime is not recorded at all, so it cannot hold the bundle.
  if (!user || *user) info->AddAssetRenference(assetName, user.value_or(nullptr));
  return asset;
}

}  // namespace

void ResourceManager::Initialize(std::string_view manifestName, Action initOK) {
  if (!AppConst::BundleMode) return initOK();
  const auto onManifest = [this, initOK = std::move(initOK)](const std::optional<std::string>& text) {
    // The manifest is in place before `initOK` runs, so loads started from there can resolve their
    // names.
    if (text) bundles_.SetManifest(BundleManifest(*text));
    initOK();
  };
  LoadAsset<TextAsset>(manifestName, kManifestAsset, {this, onManifest});
}

template <class T>
Loaded<T> ResourceManager::LoadAsset(std::string_view abName, const std::string& assetName, const Trackable* refObj) {
  if (abName.empty() || assetName.empty()) return {};
  if (!AppConst::BundleMode) return LoadBuiltIn<T>(abName, assetName);
  // A bundle that cannot be opened arrives in TakeAsset as null and comes back as an empty result.
  return TakeAsset<T>(bundles_.Load(abName), assetName, UserOf(refObj));
}

// Here and below, nothing is loaded for a callback whose target has died: nobody would own the new node.
template <class T>
void ResourceManager::LoadAsset(std::string_view abName, const std::string& assetName, Callback<T> callback,
                                const Trackable* refObj) {
  if (abName.empty() || assetName.empty() || !callback) return;
  if (!AppConst::BundleMode) return callback(LoadBuiltIn<T>(abName, assetName));
  // The request may be served many frames later, so `refObj` is kept as a handle and not as a bare
  // pointer.
  bundles_.Request(abName, [assetName, callback, user = UserOf(refObj)](AssetBundleInfo& info) {
    // Tested again because the callback's target may have died since the request was made.
    if (callback) callback(TakeAsset<T>(&info, assetName, user));
  });
}

template <class T>
void ResourceManager::LoadAsset(std::string_view abName, std::vector<std::string> assetNames, ListCallback<T> callback,
                                const Trackable* refObj) {
  bundles_.Request(abName, [names = std::move(assetNames), callback, user = UserOf(refObj)](AssetBundleInfo& info) {
    if (!callback) return;
    std::vector<Loaded<T>> assets;
    // A missing asset still adds an empty entry, so results line up with names: for "a" and "b"
    // with "b" missing, there are two entries and the second is empty.
    for (const std::string& name : names) assets.push_back(TakeAsset<T>(&info, name, user));
    callback(assets);
  });
}

template <class T>
void ResourceManager::LoadSpecilAsset(std::string_view bundleName, const std::string& assetName, Callback<T> callback,
                                      const Trackable* refObj) {
  if (bundleName.empty() || assetName.empty() || !callback) return callback({});
  if (!AppConst::BundleMode) return callback(LoadBuiltIn<T>(bundleName, assetName));
  // Unlike the record in an ordinary request, `info` may be null here. TakeAsset turns that into
  // an empty asset, so a living callback hears of the failure too.
  bundles_.RequestSpecial(bundleName, [assetName, callback, user = UserOf(refObj)](AssetBundleInfo* info) {
    if (callback) callback(TakeAsset<T>(info, assetName, user));
  });
}

Sprite ResourceManager::LoadMulitSprite(const std::string& abName, const std::string& atlasName,
                                        const std::string& spriteName, const Trackable* refObj) {
  if (abName.empty() || atlasName.empty() || spriteName.empty()) return {};
  // Serves both as the cache key and as the asset's name in the bundle: atlas "Cards" and sprite
  // "ace" give "Cards/ace".
  const std::string key = atlasName + "/" + spriteName;
  std::map<std::string, Sprite>& cached = _sLoadedSprite[abName];
  if (const auto known = cached.find(key); known != cached.end()) return known->second;
  Sprite sprite = LoadAsset<Sprite>(abName, key, refObj);
  // A miss is not cached, so the next call tries the bundle again.
  if (sprite) cached.emplace(key, sprite);
  return sprite;
}

void ResourceManager::ClearnLoadSprites(const std::string& abName, const std::string& atlasName,
                                        const std::string& spriteName) {
  // The first empty argument sets the scope: no bundle name clears everything, no atlas name
  // clears that bundle's sprites, and otherwise a single sprite goes.
  if (abName.empty()) {
    _sLoadedSprite.clear();
  } else if (atlasName.empty()) {
    _sLoadedSprite.erase(abName);
  } else if (_sLoadedSprite[abName].erase(atlasName + "/" + spriteName) == 0) {
    // Nothing was removed, so the memory cleanup is skipped.
    return;
  }
  Util::ClearMemory();
}

Sprite ResourceManager::GetSpriteByName(std::span<const Sprite> sprites, std::string_view name) {
  // Empty sprites are stepped over before their name is read, and the first match wins.
  const auto found = std::ranges::find_if(sprites, [name](const Sprite& one) { return one && one->name == name; });
  return found == sprites.end() ? Sprite() : *found;
}

void ResourceManager::UnloadUnUseAssetBundle(bool isThorough) {
  if (!AppConst::BundleMode) return;
  // The returned list keeps the unloaded sources alive for the length of the loop, so that sprites
  // can still be compared against them.
  for (const std::shared_ptr<AssetSource>& unloaded : bundles_.Sweep()) {
    if (!isThorough) continue;
    // The key alone proves nothing, since two bundles may both contain "Cards/ace". A cached
    // sprite goes only if this source yields an equal one under that key.
    const auto cameFromIt = [&](const auto& entry) { return LoadFrom<Sprite>(*unloaded, entry.first) == entry.second; };
    for (auto& [abName, sprites] : _sLoadedSprite) std::erase_if(sprites, cameFromIt);
  }
}

void ResourceManager::SetAssetBundlePermanent(std::string_view abName, bool isPermanent) {
  if (AppConst::BundleMode) bundles_.SetPermanent(abName, isPermanent);
}

// The load templates are defined in this source file, so other files can link only against the
// kinds instantiated here. A new AssetKind needs a line of its own below.
#define INSTANTIATE_LOADS(T)                                                                                        \
  template Loaded<T> ResourceManager::LoadAsset<T>(std::string_view, const std::string&, const Trackable*);         \
  template void ResourceManager::LoadAsset<T>(std::string_view, const std::string&, Callback<T>, const Trackable*); \
  template void ResourceManager::LoadAsset<T>(std::string_view, std::vector<std::string>, ListCallback<T>,          \
                                              const Trackable*);                                                    \
  template void ResourceManager::LoadSpecilAsset<T>(std::string_view, const std::string&, Callback<T>,              \
                                                    const Trackable*);

INSTANTIATE_LOADS(Node)
INSTANTIATE_LOADS(UnplacedNode)
INSTANTIATE_LOADS(Sprite)
INSTANTIATE_LOADS(AudioClip)
INSTANTIATE_LOADS(TextAsset)

}  // namespace tindlewick
