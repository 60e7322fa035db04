#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/scene/World.h"

namespace tindlewick {

/// Asks for the bytes of a text or data file.
struct TextAsset;
/// Asks for a copy of a template that runs no hook until it is given a parent, and so finds its place ready.
struct UnplacedNode;

/// What can be loaded, and as what it comes back. Every result reads as false when the asset is missing.
template <class T>
struct AssetKind;

template <class T>
using Loaded = decltype(AssetKind<T>::Load(std::declval<AssetSource&>(), ""));

/// A new copy of the template, at the top of the scene.
template <>
struct AssetKind<Node> {
  static Node* Load(AssetSource& source, std::string_view path, Node* parent = nullptr) {
    const Node* const original = source.LoadTemplate(path);
    return original ? original->Instantiate(parent) : nullptr;
  }
};

template <>
struct AssetKind<UnplacedNode> {
  static Node* Load(AssetSource& source, std::string_view path) {
    return AssetKind<Node>::Load(source, path, World::I().Shelf());
  }
};

template <>
struct AssetKind<Sprite> {
  static Sprite Load(AssetSource& source, std::string_view path) { return source.LoadSprite(path); }
};

template <>
struct AssetKind<AudioClip> {
  static std::shared_ptr<AudioClip> Load(AssetSource& source, std::string_view path) {
    return source.LoadAudioClip(path);
  }
};

template <>
struct AssetKind<TextAsset> {
  static std::optional<std::string> Load(AssetSource& source, std::string_view path) { return source.LoadText(path); }
};

}  // namespace tindlewick
