#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace tindlewick {

/// What the player sees of the running app.
///
/// A node is named by its own name after those of any of its ancestors, in order: "QuitUI/Yes" finds
/// "Canvas/UIRoot/QuitUI/Content/Yes". "Card[2]" is the third of the siblings named "Card".
struct Sight {
  /// The one active node of that name; throws when there is none or several.
  static Node* Find(std::string_view path);
  static std::vector<Node*> FindAll(std::string_view path);
  static bool Sees(std::string_view path) { return !FindAll(path).empty(); }
  /// The first active text on or below the node.
  static std::string TextOf(std::string_view path);
  /// Why a tap in the middle of the control would not work it, or empty when it would.
  static std::string Obstacle(const Node* control);
  static bool CanTap(std::string_view path) { return Sees(path) && Obstacle(Find(path)).empty(); }
};

/// The middle of the node on the screen.
inline Vec2 MiddleOf(const Node* node) { return node->WorldBounds().Center(); }

/// The folder of the templates and scenes that only tests use.
std::filesystem::path TestResources();

}  // namespace tindlewick
