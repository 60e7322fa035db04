#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tindlewick {

/// One file of the output folder.
struct Product {
  /// Relative to the output folder.
  std::string file;
  /// Everything that the file depends on: while this stays the same, the file is not made again.
  std::string recipe;
  std::function<void(const std::filesystem::path&)> write;
};

/// Makes `folder` hold exactly these products: writes the new and changed ones, on every core, and removes those of
/// earlier bakes that are no longer wanted. Returns how many it wrote.
size_t Bake(const std::vector<Product>& products, const std::filesystem::path& folder);

void WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace tindlewick
