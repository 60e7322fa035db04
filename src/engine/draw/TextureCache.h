#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/draw/Texture.h"

namespace tindlewick {

/// A drawer's copies of textures, at each size in use. `Copy` is its own form of a picture.
template <class Copy>
class TextureCache {
 public:
  /// `makeCopy` turns a Picture into a Copy. `update(copy, picture, area)` brings a whole-size copy of a picture that
  /// was edited in part up to date, in that area of it.
  template <class MakeCopy, class Update>
  const Copy& Get(const std::shared_ptr<const Texture>& texture, int level, MakeCopy makeCopy, Update update) {
    Entry& entry = entries_[texture.get()];
    if (!IsCurrent(entry, *texture) && !Updated(entry, *texture, update)) entry = {texture, texture->Version()};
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

  /// Whether `Get` would find that copy without decoding. A texture that is asked about is kept from then on, as one
  /// that is adopted is: see `DropUnused`.
  bool Holds(const std::shared_ptr<const Texture>& texture, int level) {
    const auto found = entries_.find(texture.get());
    if (found == entries_.end() || !IsCurrent(found->second, *texture) || !found->second.levels[level]) return false;
    found->second.isKept = true;
    return true;
  }

  /// Takes the sizes of a packaged sheet that were made elsewhere, as `Get` makes them: `sizes` from `level` to
  /// `Texture::kSmallestLevel`. Those it holds already are kept.
  template <class MakeCopy>
  void Adopt(const std::shared_ptr<const Texture>& texture, int level, std::vector<Picture> sizes, MakeCopy makeCopy) {
    Entry& entry = entries_[texture.get()];
    if (!IsCurrent(entry, *texture)) entry = {texture, texture->Version()};
    entry.isKept = true;
    for (int step = level; step <= Texture::kSmallestLevel && step - level < std::ssize(sizes); ++step) {
      if (!entry.levels[step]) entry.levels[step].emplace(makeCopy(std::move(sizes[step - level])));
    }
  }

  /// Counts a copy that is on show as drawn, though nothing was painted with it again: see `DropUnused`.
  void KeepInUse(const Texture* texture) {
    if (const auto found = entries_.find(texture); found != entries_.end()) found->second.used = true;
  }

  /// Drops the copies of the textures that are gone, and of those that were not drawn since the last call, but for
  /// the sheets that were prepared ahead: a screen that shows them again after a while should not wait for them.
  void DropUnused() {
    std::erase_if(entries_, [](const auto& item) {
      const Entry& entry = item.second;
      return entry.source.expired() || (!entry.used && !entry.isKept);
    });
    for (auto& [texture, entry] : entries_) entry.used = false;
  }

  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<const Texture> source;
    int version = 0;
    bool used = false;
    bool isKept = false;
    std::array<std::optional<Copy>, Texture::kSmallestLevel + 1> levels;
  };

  static bool IsCurrent(const Entry& entry, const Texture& texture) {
    return !entry.source.expired() && entry.version == texture.Version();
  }

  /// A text atlas gains a glyph at a time: its copy takes the new part, where making it anew would copy it all.
  template <class Update>
  static bool Updated(Entry& entry, const Texture& texture, Update update) {
    const std::optional<Rect> changed = texture.ChangedSince(entry.version);
    if (entry.source.expired() || !changed || !entry.levels[0] || !texture.Held()) return false;
    update(*entry.levels[0], *texture.Held(), *changed);
    for (int level = 1; level <= Texture::kSmallestLevel; ++level) entry.levels[level].reset();
    entry.version = texture.Version();
    return true;
  }

  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace tindlewick
