#pragma once

#include <optional>
#include <string>

#include "helpers/StringHelper.h"

namespace tindlewick {

/// The address of a packaged resource. A default one stands for none.
struct GameAsset {
  explicit operator bool() const { return !abName.empty() || !assetName.empty(); }
  bool operator==(const GameAsset& other) const { return abName == other.abName && assetName == other.assetName; }
  /// The key under which the UI manager knows a screen.
  std::string ToString() const { return StringHelper::ToLower(abName + assetName); }

  /// A folder that ends in "/", or the asset's folder followed by the name of a bundle of its own.
  std::string abName;
  std::string assetName;
  /// A major screen's GameMajorUIType.
  std::optional<int> data;
};

}  // namespace tindlewick
