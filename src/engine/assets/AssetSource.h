#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/templates/StyleSheet.h"

namespace tindlewick {

class AudioClip;
struct AnimationClip;

/// Assets by resource path ("UI/Panel", without an extension), from the app's own folder or from a bundle. Each is
/// loaded once. What is not there comes back empty; what is there but wrong throws an error that names its file.
class AssetSource {
 public:
  using ReadFile = std::function<std::optional<std::string>(const std::string& name)>;

  /// The files under the folders; an earlier folder hides a later one.
  static std::unique_ptr<AssetSource> FromFolders(std::vector<std::filesystem::path> folders);

  /// Among `fileNames`, "*.sprites.xml" are the sprite indexes and "Styles/*.xml" the styles that its templates share.
  AssetSource(ReadFile readFile, std::vector<std::string> fileNames);
  AssetSource(const AssetSource&) = delete;
  AssetSource& operator=(const AssetSource&) = delete;
  ~AssetSource();

  /// The template's top node, never active in the scene. Make copies of it with Node::Instantiate.
  Node* LoadTemplate(std::string_view path);
  /// The same from a text; `name` stands for the file in errors.
  Node* ParseTemplate(std::string_view text, const std::string& name);
  /// A new, inactive holder of the scene's top nodes. The file is read and its styles expanded once; each call builds
  /// the nodes afresh.
  Node* BuildScene(std::string_view path);
  /// Reads the scene's file and expands its styles now, so that building it later only makes its nodes.
  void PrepareScene(std::string_view path) { ExpandedScene(path); }

  Sprite LoadSprite(std::string_view path);
  /// The sprites of an atlas: those whose path is `path`, "/" and a name.
  std::vector<Sprite> LoadSprites(std::string_view path);
  std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
  std::shared_ptr<const AnimationClip> LoadAnimationClip(std::string_view path);
  /// The bytes of a .txt, .xml, .json or .bytes file.
  std::optional<std::string> LoadText(std::string_view path) const;

  /// Loads what a template of this source refers to: from here, or else from any other open source.
  template <class Asset>
  Asset LoadReferenced(Asset (AssetSource::*load)(std::string_view), std::string_view path) {
    Asset asset = (this->*load)(path);
    for (AssetSource* other : Open()) {
      if (!asset && other != this) asset = (other->*load)(path);
    }
    return asset;
  }

  /// Every open source forgets the sounds and clips that nobody else holds.
  static void ReleaseUnused();

  const std::vector<std::string>& FileNames() const { return fileNames_; }

 private:
  template <class T>
  using ByPath = std::map<std::string, T, std::less<>>;

  /// A file's top nodes with its styles applied and its includes in place, and the sheet that their building reads.
  struct Expanded {
    std::string file;
    StyleSheet styles;
    std::vector<Element> nodes;
  };

  static std::vector<AssetSource*>& Open();

  std::optional<Element> ReadXml(std::string_view path) const;
  const StyleSheet& SharedStyles();
  const ByPath<Sprite>& Sprites();
  void ReadSheet(const Element& sheet, ByPath<Sprite>& sprites);
  Expanded Expand(const Element& file, std::string_view kind);
  /// None when there is no such file.
  const Expanded* ExpandedScene(std::string_view path);
  Node* Build(const Expanded& expanded);

  ReadFile readFile_;
  std::vector<std::string> fileNames_;
  std::optional<StyleSheet> styles_;
  std::optional<ByPath<Sprite>> sprites_;
  ByPath<Handle<Node>> templates_;
  ByPath<Expanded> scenes_;
  ByPath<std::shared_ptr<AudioClip>> sounds_;
  ByPath<std::shared_ptr<const AnimationClip>> clips_;
  std::vector<std::string> building_;
};

}  // namespace tindlewick
