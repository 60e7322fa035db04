/*
 * Finds nodes on the stage by a path of names, and says what keeps a control from being tapped.
 * Find insists on exactly one match and names two candidates when there are more, so a test never
 * acts on an arbitrary one.
 */
#include "support/Sight.h"

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace tindlewick {
namespace {

bool HasName(const Node& node, std::string_view name) {
  if (!name.starts_with(node.name)) return false;
  if (name == node.name) return true;
  // The name is longer than the node's here, so the index is in range. The root has no siblings to
  // count and takes no index.
  if (!node.Parent() || name[node.name.size()] != '[') return false;
  int index = 0;
  // Counts earlier siblings of the same name: the third "Cell" is "Cell[2]", while plain "Cell"
  // fits all of them.
  for (int i = 0; i < node.SiblingIndex(); ++i) index += node.Parent()->Child(i)->name == node.name;
  return name == fmt::format("{}[{}]", node.name, index);
}

bool Matches(const Node* node, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (!HasName(*node, path.substr(slash + 1))) return false;
  if (slash == path.npos) return true;
  // Levels may be skipped: "Deal/Button" fits a Button at any depth below a Deal. Every ancestor
  // is tried, as a nearer one may fit the name but not the rest of the path.
  for (const Node* above = node->Parent(); above; above = above->Parent()) {
    if (Matches(above, path.substr(0, slash))) return true;
  }
  return false;
}

}  // namespace

Node* Sight::Find(std::string_view path) {
  const std::vector<Node*> found = FindAll(path);
  if (found.size() == 1) return found.front();
  if (found.empty()) throw std::runtime_error(fmt::format("no \"{}\" is on show", path));
  throw std::runtime_error(fmt::format("\"{}\" may be {} or {}", path, found[0]->Path(), found[1]->Path()));
}

std::vector<Node*> Sight::FindAll(std::string_view path) {
  std::vector<Node*> found = World::I().Stage()->Subtree(false);
  std::erase_if(found, [path](const Node* node) { return !Matches(node, path); });
  return found;
}

std::string Sight::TextOf(std::string_view path) {
  if (const Text* label = Find(path)->GetInChildren<Text>()) return label->text;
  throw std::runtime_error(fmt::format("\"{}\" shows no text", path));
}

// An empty result means that a tap would get through.
std::string Sight::Obstacle(const Node* control) {
  if (!control->IsActiveInHierarchy()) return "is hidden";
  if (Input::I().locked) return "is locked, like all input";
  const Node* const hit = Input::I().NodeAt(MiddleOf(control));
  if (!hit) return "takes no taps, or is off the screen";
  // The hit may be a child of the control, such as its label, and still counts.
  if (!hit->IsWithin(control)) return "is covered by " + hit->Path();
  const auto* selectable = hit->GetInParent<Selectable>();
  return selectable && !selectable->interactable ? "is disabled" : "";
}

std::filesystem::path TestResources() { return TINDLEWICK_TEST_RESOURCES; }

}  // namespace tindlewick
