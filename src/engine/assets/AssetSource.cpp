/*
 * Finds resources by path through a read function and turns them into node templates, scenes,
 * sprites, sounds and clips. XML passes through Expand, which applies the styles, and Build, which
 * creates the nodes under a holder on the World's shelf. Results are cached by path, while a
 * missing file is looked for again at each request. The open sources share one list, whose first
 * entry lends its styles to the others.
 */
#include "engine/assets/AssetSource.h"

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/templates/TemplateBuilder.h"
#include "helpers/SafeFile.h"

namespace tindlewick {
namespace {

namespace fs = std::filesystem;

// Without a slash, rfind gives npos, which wraps to 0 and keeps the whole path.
std::string LastPiece(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

/// A sheet that cannot be read is reported, and the game goes on without seeing it.
Picture DecodeSheet(const AssetSource::ReadFile& readFile, const std::string& file) {
  try {
    if (std::optional<Picture> picture = Picture::Decode(readFile(file).value_or(""))) return std::move(*picture);
    Log::Error(file + " is missing or is not a picture");
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  // A picture of one pixel stands in, so the texture still gets something to show.
  return Picture::Filled(1, 1);
}

}  // namespace

std::unique_ptr<AssetSource> AssetSource::FromFolders(std::vector<fs::path> folders) {
  // Only names that were found are ever opened, so no resource path can lead out of the folders.
  std::map<std::string, fs::path> files;
  for (const fs::path& folder : folders) {
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      // emplace keeps the first entry of a name, so earlier folders take precedence over later
      // ones.
      if (entry.is_regular_file())
        files.emplace(entry.path().lexically_relative(folder).generic_string(), entry.path());
    }
  }
  std::vector<std::string> names;
  names.reserve(files.size());
  // Has to come before `files` is moved into the reader below.
  for (const auto& [name, path] : files) names.push_back(name);
  // The map is shared because the reader gets copied, among others into the texture of each sheet.
  auto read = [files = std::make_shared<decltype(files)>(std::move(files))](const std::string& name) {
    const auto found = files->find(name);
    return found == files->end() ? std::nullopt : SafeFile::Read(found->second);
  };
  return std::make_unique<AssetSource>(std::move(read), std::move(names));
}

AssetSource::AssetSource(ReadFile readFile, std::vector<std::string> fileNames)
    : readFile_(std::move(readFile)), fileNames_(std::move(fileNames)) {
  Open().push_back(this);
}

AssetSource::~AssetSource() {
  std::erase(Open(), this);
  for (const auto& [path, top] : templates_) {
    // The parent is the holder that Build made, so it goes along with the template. A template
    // from ParseTemplate is not recorded here and stays.
    if (Node* const kept = top) kept->Parent()->DestroyNow();
  }
}

Node* AssetSource::LoadTemplate(std::string_view path) {
  if (const auto known = templates_.find(path); known != templates_.end()) return known->second;
  const std::optional<Element> file = ReadXml(path);
  if (!file) return nullptr;
  // The entry is made only after Build has succeeded, so a failed template is tried afresh, and
  // one that refers to itself gets as far as the check in Expand.
  return templates_[std::string(path)] = Build(Expand(*file, "template"))->Child(0);
}

Node* AssetSource::ParseTemplate(std::string_view text, const std::string& name) {
  return Build(Expand(Element::Parse(text, name), "template"))->Child(0);
}

Node* AssetSource::BuildScene(std::string_view path) {
  const Expanded* const scene = ExpandedScene(path);
  // Returns the holder itself, since a scene, unlike a template, may have several top nodes.
  return scene ? Build(*scene) : nullptr;
}

const AssetSource::Expanded* AssetSource::ExpandedScene(std::string_view path) {
  if (const auto known = scenes_.find(path); known != scenes_.end()) return &known->second;
  const std::optional<Element> file = ReadXml(path);
  if (!file) return nullptr;
  // Keeps the expanded form instead of nodes: each BuildScene creates fresh ones without parsing
  // again.
  return &scenes_.emplace(std::string(path), Expand(*file, "scene")).first->second;
}

Sprite AssetSource::LoadSprite(std::string_view path) {
  const auto found = Sprites().find(path);
  return found == Sprites().end() ? Sprite() : found->second;
}

std::vector<Sprite> AssetSource::LoadSprites(std::string_view path) {
  std::vector<Sprite> found;
  for (const auto& [fullPath, sprite] : Sprites()) {
    // The name is the last piece of the path, so this matches only sprites directly in the folder:
    // "a/b" finds "a/b/c" but not "a/b/c/d".
    if (fullPath == std::string(path) + "/" + sprite->name) found.push_back(sprite);
  }
  return found;
}

std::shared_ptr<AudioClip> AssetSource::LoadAudioClip(std::string_view path) {
  if (const auto known = sounds_.find(path); known != sounds_.end()) return known->second;
  std::optional<std::string> wav = readFile_(std::string(path) + ".wav");
  if (!wav) return nullptr;
  auto clip = std::make_shared<AudioClip>(LastPiece(path), std::move(*wav));
  return sounds_[std::string(path)] = std::move(clip);
}

std::shared_ptr<const AnimationClip> AssetSource::LoadAnimationClip(std::string_view path) {
  if (const auto known = clips_.find(path); known != clips_.end()) return known->second;
  const std::optional<Element> file = ReadXml(path);
  if (!file) return nullptr;
  auto clip = std::make_shared<AnimationClip>(AnimationClip::Read(*file, LastPiece(path), {*this, SharedStyles()}));
  return clips_[std::string(path)] = std::move(clip);
}

std::optional<std::string> AssetSource::LoadText(std::string_view path) const {
  // When several files share a path, the first extension in this order wins.
  for (const char* extension : {".txt", ".xml", ".json", ".bytes"}) {
    if (std::optional<std::string> text = readFile_(std::string(path) + extension)) return text;
  }
  return std::nullopt;
}

void AssetSource::ReleaseUnused() {
  // A count of 1 means that the cache alone holds the sound or clip. Templates, scenes and sprites
  // are not swept.
  const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
  for (AssetSource* source : Open()) {
    std::erase_if(source->sounds_, isUnused);
    std::erase_if(source->clips_, isUnused);
  }
}

std::vector<AssetSource*>& AssetSource::Open() {
  static std::vector<AssetSource*> open;
  return open;
}

std::optional<Element> AssetSource::ReadXml(std::string_view path) const {
  const std::string name = std::string(path) + ".xml";
  const std::optional<std::string> text = readFile_(name);
  return text ? std::optional(Element::Parse(*text, name)) : std::nullopt;
}

// The first source is the app's own; a bundle's templates may use its styles too.
const StyleSheet& AssetSource::SharedStyles() {
  if (styles_) return *styles_;
  // The first source gets no parent sheet; asking for its own would recurse without end.
  StyleSheet sheet(nullptr, Open().front() == this ? nullptr : &Open().front()->SharedStyles());
  for (const std::string& name : fileNames_) {
    if (name.starts_with("Styles/") && name.ends_with(".xml")) sheet.Define(Element::Parse(*readFile_(name), name));
  }
  return styles_.emplace(std::move(sheet));
}

const AssetSource::ByPath<Sprite>& AssetSource::Sprites() {
  if (sprites_) return *sprites_;
  // Filled locally first, so that an index which fails to read leaves sprites_ unset instead of
  // half full.
  ByPath<Sprite> sprites;
  for (const std::string& name : fileNames_) {
    if (!name.ends_with(".sprites.xml")) continue;
    const Element index = Element::Parse(*readFile_(name), name);
    for (const Element& sheet : index.children) ReadSheet(sheet, sprites);
  }
  return sprites_.emplace(std::move(sprites));
}

void AssetSource::ReadSheet(const Element& sheet, ByPath<Sprite>& sprites) {
  const FieldContext context{*this, SharedStyles()};
  const auto positive = [&](std::string_view name) {
    const FieldReader reader(context, sheet.Require(name));
    if (reader.As<float>() <= 0) reader.Fail("a number above 0");
    return reader.As<float>();
  };
  const std::string& file = sheet.Require("file").value;
  const Vec2 size(positive("width"), positive("height"));
  const float scale = positive("scale");
  // All sprites of the sheet share this texture. The decoder has its own copy of the reader and
  // does not touch this source.
  const auto texture = std::make_shared<Texture>(fs::path(file).stem().string(), size,
                                                 [readFile = readFile_, file] { return DecodeSheet(readFile, file); });

  for (const Element& entry : sheet.children) {
    const std::string& path = entry.Require("path").value;
    const FieldReader place(context, entry.Require("rect"));
    const std::vector<float> rect = place.Numbers();
    if (rect.size() != 4 || rect[2] <= 0 || rect[3] <= 0) place.Fail("x, y, width and height");
    // The file measures y from the top, the sprite from the bottom. On a sheet of 200 by 100, the
    // rect 10, 20, 30, 40 has its lower left corner at (10, 40) and covers (0.05, 0.4) to (0.2,
    // 0.8) of the texture.
    const Vec2 lowerLeft(rect[0], size.y - rect[1] - rect[3]);
    const Vec2 extent(rect[2], rect[3]);
    const Attribute* const border = entry.Find("border");
    const Edges edges = border ? FieldReader(context, *border).As<Edges>() : Edges{};
    // Size and borders are divided by the sheet's scale: 30 by 40 pixels at scale 2 make a sprite
    // of 15 by 20 units. A path that occurs twice keeps the later sprite.
    sprites[path] = Sprite({LastPiece(path),
                            texture,
                            {lowerLeft / size, (lowerLeft + extent) / size},
                            extent / scale,
                            {edges.left / scale, edges.top / scale, edges.right / scale, edges.bottom / scale}});
  }
}

AssetSource::Expanded AssetSource::Expand(const Element& file, std::string_view kind) {
  if (file.tag != kind) throw TemplateError(file.where, "this is no <" + std::string(kind) + ">");
  // building_ lists the files whose nodes are being built. If a needs b and b needs a, it holds
  // both when a is asked for again, and the endless recursion ends here.
  if (std::ranges::count(building_, *file.where.file)) throw TemplateError(file.where, "it refers to itself");
  Expanded expanded{
      *file.where.file, StyleSheet([this](const std::string& path) { return ReadXml(path); }, &SharedStyles()), {}};
  // The file's own styles must be defined before its nodes are expanded with them.
  expanded.styles.Define(file);
  expanded.nodes = expanded.styles.ExpandFile(file);
  // LoadTemplate and ParseTemplate take Child(0) and rely on this.
  if (kind == "template" && expanded.nodes.size() != 1) {
    throw TemplateError(file.where, "a template holds exactly one top node");
  }
  return expanded;
}

Node* AssetSource::Build(const Expanded& expanded) {
  Node* const holder = Node::Create(expanded.file, World::I().Shelf());
  building_.push_back(holder->name);
  try {
    BuildNodes(expanded.nodes, holder, *this, expanded.styles);
  } catch (...) {
    // A name left behind would make the next attempt at this file look like a reference to itself.
    // Destroying the holder removes the nodes built so far.
    building_.pop_back();
    holder->DestroyNow();
    throw;
  }
  building_.pop_back();
  return holder;
}

}  // namespace tindlewick
