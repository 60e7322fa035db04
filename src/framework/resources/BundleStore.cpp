/*
 * Maps asset addresses to bundle files, opens those files and counts who needs each one. A name is
 * first resolved to a manifest path, which is the key of both the open bundles and the waiting
 * requests. Load reads from disk on the spot, while Request collects callers and lets one routine
 * fetch the files first; both end in Open, which registers a bundle and then its dependencies,
 * raising their counts. Sweep reverses this through UnloadIfUnused. Special bundles skip the
 * manifest and are registered under their own file name.
 */
#include "framework/resources/BundleStore.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Guarded.h"
#include "framework/Util.h"
#include "framework/definitions/AppConst.h"
#include "helpers/SafeFile.h"
#include "helpers/StringHelper.h"

namespace tindlewick {
namespace {

/// "VideoPoker/Sound/" gives "VideoPoker_Sound".
std::string BundleName(std::string_view abName) {
  // Without this, the final slash would become a trailing "_" in the file name.
  if (abName.ends_with('/')) abName.remove_suffix(1);
  std::string name(abName);
  std::ranges::replace(name, '/', '_');
  return name;
}

// "VideoPoker/Sound/" becomes "videopoker_sound" plus ExtName. A name that already ends in ExtName
// does not get it twice.
std::string BundleFileName(std::string_view abName) {
  const std::string name = StringHelper::ToLower(BundleName(abName));
  return name.ends_with(AppConst::ExtName) ? name : name + AppConst::ExtName;
}

std::shared_ptr<HttpTransfer> RequestFile(const std::string& file) {
  return Engine::I().Http().Send(HttpRequest::Get(Util::GetFilePathToWWWPath(file)));
}

/// Null when `read` has no bytes, and when they cannot be read or are no bundle.
template <class Read>
std::shared_ptr<AssetSource> TryOpen(const std::string& path, Read read) {
  try {
    // OpenBundle may throw on bytes that are no bundle; callers then see the same null as for a
    // missing file, and only the log tells the two apart.
    if (std::optional<std::string> bytes = read()) return OpenBundle(std::move(*bytes));
  } catch (const std::exception& error) {
    Util::LogWarning(fmt::format("OnLoadAsset error--->>>{}: {}", path, error.what()));
  }
  return nullptr;
}

}  // namespace

AssetBundleInfo* BundleStore::Load(std::string_view abName) {
  const std::optional<std::string> path = GetRealAssetPath(abName);
  // With nothing fetched, Open reads every file it needs from the disk before this returns.
  return path ? Open(*path, {}) : nullptr;
}

void BundleStore::Request(std::string_view abName, LoadAssetRequest request) {
  const std::optional<std::string> path = GetRealAssetPath(abName);
  if (!path) return;
  // Only the first request for a path creates the entry and starts a routine: three requests made
  // during one fetch give one routine and a list of three.
  const auto [entry, isFirst] = m_LoadRequests.try_emplace(*path);
  entry->second.push_back(std::move(request));
  // The request has to be in the list by now. For an open bundle the routine has nothing to wait
  // for, so it can serve and erase the entry before this call returns.
  if (isFirst) host_.StartRoutine(Serve(*path));
}

void BundleStore::RequestSpecial(std::string_view abName, Delegate<void(AssetBundleInfo*)> answer) {
  host_.StartRoutine(ServeSpecial(BundleFileName(abName), std::move(answer)));
}

void BundleStore::SetPermanent(std::string_view abName, bool isPermanent) {
  const std::optional<std::string> path = GetRealAssetPath(abName);
  // A bundle that is not open is passed over, and the flag is not remembered for a later load.
  if (AssetBundleInfo* info = path ? Find(*path) : nullptr) info->isPermanent = isPermanent;
}

std::vector<std::shared_ptr<AssetSource>> BundleStore::Sweep() {
  // The paths are copied because unloading erases from the table. Bundles opened merely as
  // dependencies are not candidates; they are reached through the bundles that hold them.
  std::vector<std::string> candidates;
  for (const auto& [path, info] : m_LoadedAssetBundles) {
    if (info.isDirectLoad) candidates.push_back(path);
  }
  std::vector<std::shared_ptr<AssetSource>> unloaded;
  for (const std::string& path : candidates) UnloadIfUnused(path, unloaded);
  return unloaded;
}

AssetBundleInfo* BundleStore::Find(const std::string& path) {
  const auto entry = m_LoadedAssetBundles.find(path);
  return entry == m_LoadedAssetBundles.end() ? nullptr : &entry->second;
}

std::optional<std::string> BundleStore::GetRealAssetPath(std::string_view abName) const {
  // This one name resolves without a manifest, so it can be loaded before SetManifest.
  if (abName == AppConst::AssetDir) return std::string(abName);
  const std::string fileName = BundleFileName(abName);
  if (m_AssetBundleManifest) {
    for (const std::string& path : m_AssetBundleManifest->AllBundles()) {
      // The added slash keeps the match to whole file names: "a/x" matches "x", but "ax" does not.
      // The first match in the manifest's order wins.
      if (path == fileName || path.ends_with("/" + fileName)) return path;
    }
  }
  Util::LogError("GetRealAssetPath Error:>>" + fileName);
  return std::nullopt;
}

std::vector<std::string> BundleStore::DependenciesOf(const std::string& path) const {
  return m_AssetBundleManifest ? m_AssetBundleManifest->AllDependencies(path) : std::vector<std::string>();
}

// The bundle itself comes first, so one that cannot be opened holds no others. The manifest has no cycles.
AssetBundleInfo* BundleStore::Open(const std::string& path, const Fetched& fetched) {
  // An open bundle has already counted its dependencies, so they must not be counted again.
  if (AssetBundleInfo* open = Find(path)) return open;
  const auto read = [&] {
    // A path whose fetch failed is present without a value and is not tried again from the disk;
    // only a path that is absent from `fetched` is read there.
    return fetched.contains(path) ? fetched.at(path) : SafeFile::Read(AppConst::ResDir() + path);
  };
  AssetBundleInfo* const info = Register(path, TryOpen(path, read));
  if (!info) return nullptr;
  for (const std::string& dependency : DependenciesOf(path)) {
    AssetBundleInfo* const needed = Open(dependency, fetched);
    // A dependency that cannot be opened does not fail the bundle. It is left out of
    // heldDependencies, so unloading lowers exactly the counts that were raised here.
    if (!needed) continue;
    ++needed->referencedCount;
    info->heldDependencies.push_back(dependency);
  }
  return info;
}

AssetBundleInfo* BundleStore::Register(const std::string& path, std::shared_ptr<AssetSource> bundle) {
  return bundle ? &m_LoadedAssetBundles.try_emplace(path, std::move(bundle)).first->second : nullptr;
}

void BundleStore::UnloadIfUnused(const std::string& path, std::vector<std::shared_ptr<AssetSource>>& unloaded) {
  AssetBundleInfo* const info = Find(path);
  // A path with waiting requests stays, since its routine is about to hand out the record.
  if (!info || !info->CanDestroy(true) || m_LoadRequests.contains(path)) return;
  unloaded.push_back(info->assetBundle);
  // The list is moved out first because erasing destroys the record that `info` points to.
  const std::vector<std::string> held = std::move(info->heldDependencies);
  m_LoadedAssetBundles.erase(path);
  Util::Log(
      fmt::format("unloadAssetBundle---->> {} <<----- sucess. now bundleCount:{}", path, m_LoadedAssetBundles.size()));
  for (const std::string& dependency : held) {
    --m_LoadedAssetBundles.at(dependency).referencedCount;
    // If A alone holds B, unloading A takes B's count from 1 to 0, and B is then examined in turn.
    UnloadIfUnused(dependency, unloaded);
  }
}

// All files are fetched before any is opened, so no sweep and no other load ever meets a half-counted bundle.
Routine BundleStore::Serve(std::string path) {
  Fetched fetched;
  std::vector<std::string> files = DependenciesOf(path);
  files.push_back(path);
  for (const std::string& file : files) {
    // Checked anew for each file, as another load may have opened it during the wait for the
    // previous one.
    if (Find(path) || Find(file)) continue;
    const auto transfer = RequestFile(AppConst::ResDir() + file);
    while (!transfer->IsDone()) co_await NextFrame();
    if (!transfer->Ok()) Util::LogWarning("OnLoadAsset error--->>>" + transfer->error);
    fetched[file] = transfer->Ok() ? std::optional(std::move(transfer->body)) : std::nullopt;
  }

  if (AssetBundleInfo* info = Open(path, fetched)) {
    // A request may add another, which joins the end.
    const std::vector<LoadAssetRequest>& requests = m_LoadRequests.at(path);
    // The size is read again on each round, so a request added by a callback is served in this
    // same pass.
    for (std::size_t i = 0; i < requests.size(); ++i) Guarded([&] { requests[i](*info); });
  } else {
    Util::LogError("OnLoadAsset--->>>" + path);
  }
  // Until here, new requests join the list. After a failure the list goes unanswered, and the next
  // request starts a new fetch.
  m_LoadRequests.erase(path);
}

Routine BundleStore::ServeSpecial(std::string path, Delegate<void(AssetBundleInfo*)> answer) {
  const std::array folders = {AppConst::ResDir(), Util::streamingAssetsPath()};
  for (const std::string& folder : folders) {
    // Ends the search once the first folder has supplied the bundle, and skips it entirely if the
    // bundle is already open.
    if (Find(path)) break;
    const auto transfer = RequestFile(folder + path);
    while (!transfer->IsDone()) co_await NextFrame();
    if (transfer->Ok()) Register(path, TryOpen(path, [&transfer] { return std::move(transfer->body); }));
  }
  AssetBundleInfo* const info = Find(path);
  // Nothing here lowers this count again, which is what keeps the bundle.
  if (info) ++info->referencedCount;
  answer(info);
}

}  // namespace tindlewick
