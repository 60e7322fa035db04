#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tindlewick {

class AssetSource;

/// A bundle is a ZIP file that holds assets as the app's own folders do, by their names within the bundle. Closing it
/// leaves what was taken from it usable. Damaged bytes throw std::runtime_error.
std::unique_ptr<AssetSource> OpenBundle(std::string bytes);

/// Which bundles there are and what each needs. It is a text asset of a bundle of its own:
///
///   <manifest>
///     <bundle name="ui/shop.bundle"><needs name="ui/kit.bundle"/></bundle>
///     <bundle name="ui/kit.bundle"/>
///   </manifest>
class BundleManifest {
 public:
  /// Throws for a malformed text, a name that could lead out of the bundles' folder, and a cycle of needs.
  explicit BundleManifest(std::string_view text);

  const std::vector<std::string>& AllBundles() const { return names_; }
  /// What the bundle needs, directly or not, each once and before those that need it.
  std::vector<std::string> AllDependencies(const std::string& name) const;

 private:
  void Collect(const std::string& name, std::vector<std::string>& trail, std::vector<std::string>& found) const;

  std::vector<std::string> names_;
  std::map<std::string, std::vector<std::string>> needs_;
};

}  // namespace tindlewick
