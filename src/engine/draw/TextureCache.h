#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/draw/Texture.h"

namespace tindlewick {

/// A drawer's copies of textures, at each size in use. `Copy` is its own form of a picture.
template <class Copy>
class TextureCache {
 public:
  /// `makeCopy` turns a Picture into a Copy.
  template <class MakeCopy>
  const Copy& Get(const std::shared_ptr<const Texture>& texture, int level, MakeCopy makeCopy) {
    Entry& entry = entries_[texture.get()];
    if (entry.source.expired() || entry.version != texture->Version()) entry = {texture, texture->Version()};
    entry.used = true;
    if (!entry.levels[level]) {
      // Decoding is the dear step, so the smaller sizes that a shrinking popup asks for next are made along with it.
      const int last = texture->Version() == 0 ? Texture::kSmallestLevel : level;
      Picture picture = texture->Pixels();
      for (int step = 0; step <= last && !(step > level && entry.levels[step]); ++step) {
        if (step > 0) picture = picture.Halved();
        if (step >= level) entry.levels[step].emplace(makeCopy(picture));
      }
    }
    return *entry.levels[level];
  }

  /// Drops the copies of the textures that were not drawn since the last call.
  void DropUnused() {
    std::erase_if(entries_, [](const auto& item) { return !item.second.used; });
    for (auto& [texture, entry] : entries_) entry.used = false;
  }

  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<const Texture> source;
    int version = 0;
    bool used = false;
    std::array<std::optional<Copy>, Texture::kSmallestLevel + 1> levels;
  };

  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace tindlewick
