/*
 * Turns a ZIP's bytes into an AssetSource whose reads go through a callback, and checks a bundle
 * manifest as it is parsed. The manifest's names and needs are stored first; a depth-first walk
 * then both proves them free of cycles and later lists dependencies in loading order.
 */
#include "engine/assets/Bundle.h"

#include <mutex>

#include "engine/assets/AssetSource.h"
#include "engine/assets/ZipFile.h"
#include "helpers/SafeFile.h"

namespace tindlewick {
namespace {

constexpr std::size_t kLongestChain = 256;

// Tests every piece of the path, so "ui/shop.bundle" is checked as "ui" and "shop.bundle".
// Emptiness needs its own test, as all_of holds for no pieces.
const std::string& BundleName(const Element& element) {
  const Attribute& name = element.Require("name");
  const std::filesystem::path path(name.value);
  const auto isPlain = [](const std::filesystem::path& piece) { return SafeFile::IsPlainName(piece.native()); };
  if (path.empty() || !std::ranges::all_of(path, isPlain)) throw TemplateError(name.where, "this is no bundle's name");
  return name.value;
}

}  // namespace

std::unique_ptr<AssetSource> OpenBundle(std::string bytes) {
  // Shared because std::function needs a copyable callback; the archive lives as long as the last
  // copy.
  const auto zip = std::make_shared<ZipFile>(std::move(bytes));
  // A sheet may be decoded ahead on a worker while the main thread reads another file.
  auto read = [zip, lock = std::make_shared<std::mutex>()](const std::string& name) {
    const std::scoped_lock reading(*lock);
    return zip->Has(name) ? std::optional(zip->Read(name)) : std::nullopt;
  };
  return std::make_unique<AssetSource>(std::move(read), zip->Names());
}

BundleManifest::BundleManifest(std::string_view text) {
  const Element manifest = Element::Parse(text, "the bundle manifest");
  for (const Element& bundle : manifest.children) {
    std::vector<std::string>& needs = needs_[names_.emplace_back(BundleName(bundle))];
    for (const Element& need : bundle.children) needs.push_back(BundleName(need));
  }
  // Called for its throw alone, and after the loop, since a bundle may need one listed further
  // down.
  for (const std::string& name : names_) AllDependencies(name);
}

std::vector<std::string> BundleManifest::AllDependencies(const std::string& name) const {
  std::vector<std::string> trail;
  std::vector<std::string> found;
  Collect(name, trail, found);
  // Collect puts the bundle itself last.
  found.pop_back();
  return found;
}

void BundleManifest::Collect(const std::string& name, std::vector<std::string>& trail,
                             std::vector<std::string>& found) const {
  // If A needs B and C, and both need D, the walk finds D, B, C, A: D's second visit ends here. A
  // name on the trail but not yet found is a cycle.
  if (std::ranges::count(found, name)) return;
  if (std::ranges::count(trail, name)) throw std::runtime_error("the bundle " + name + " depends on itself");
  if (trail.size() > kLongestChain) throw std::runtime_error("the bundles' dependencies run too deep at " + name);
  trail.push_back(name);
  if (const auto needs = needs_.find(name); needs != needs_.end()) {
    for (const std::string& need : needs->second) Collect(need, trail, found);
  }
  trail.pop_back();
  found.push_back(name);
}

}  // namespace tindlewick
