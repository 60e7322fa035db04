/*
 * Keeps the scene's tree, in which a node owns its children and components, and converts between
 * local and world placement. Creating, moving, switching and destroying nodes all pass through
 * RefreshActivity, which first updates the flags of the subtree and then lets the affected
 * components run their hooks. A destroyed subtree is detached and handed to the World, which keeps
 * its memory until the end of the frame, so pointers held by running code do not dangle at once.
 */
#include "engine/scene/Node.h"

#include <boost/core/demangle.hpp>
#include <numbers>
#include <stdexcept>

#include "engine/scene/World.h"
#include "engine/templates/SubtreeCopy.h"

namespace tindlewick {
namespace {

template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
  return std::ranges::find_if(owners, [owned](const auto& owner) { return owner.get() == owned; });
}

// The object must be in the list, as the place found is used unchecked.
template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
  const auto place = FindOwned(owners, owned);
  std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
  return taken;
}

// The first node is taken even when it is inactive; the filter applies to the children.
void CollectSubtree(const Node& node, bool includeInactive, std::vector<Node*>& found) {
  found.push_back(const_cast<Node*>(&node));
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (includeInactive || node.Child(i)->IsActive()) CollectSubtree(*node.Child(i), includeInactive, found);
  }
}

}  // namespace

Node* Node::Create(std::string name, Node* parent) {
  Node* const node = new Node(std::move(name));
  (parent ? parent : World::I().Stage())->Adopt(std::unique_ptr<Node>(node));
  node->RefreshActivity();
  return node;
}

Node* Node::Instantiate(Node* parent) const {
  Node* const copy = SubtreeCopy::Make(*this, World::I().Shelf());
  // The finished copy moves to its place only here, and SetParent then refreshes its activity.
  copy->SetParent(parent);
  return copy;
}

Node::~Node() = default;

void Node::Destroy() { World::I().AtEndOfFrame({this, &Node::DestroyNow}); }

void Node::DestroyNow() {
  if (std::exchange(dying_, true)) return;
  // With dying_ set the whole subtree becomes inactive, so OnDisable runs while the tree is still
  // intact.
  RefreshActivity();
  for (Component* component : GetAllInChildren<Component>(true)) component->RunLastHooks();
  // Handles end only after all last hooks have run, since those may still use them. The subtree is
  // listed anew because the hooks may have changed it.
  for (Node* node : Subtree()) {
    node->dying_ = true;
    node->EndLife();
    for (const auto& component : node->components_) component->EndLife();
  }
  World::I().Bury(Detach());
}

void Node::KeepAcrossScenes() {
  Node* top = this;
  while (top->Parent()) top = top->Parent();
  top->keptAcrossScenes_ = true;
}

void Node::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
  if (dying_) return;
  // A node under itself would be owned by its own subtree and cut off from the scene.
  if (parent && parent->IsWithin(this)) throw std::logic_error(Path() + " cannot be put under itself");
  // Both depend on the parent, so they are taken before the node leaves it.
  const Affine world = LocalToWorld();
  const Vec2 size = Size();
  (parent ? parent : World::I().Stage())->Adopt(Detach());
  if (keepWorldPlacement) {
    const Affine local = parent_->LocalToWorld().Inverse() * world;
    SetSize(size);
    SetLocalPosition(local.origin);
    // The scale is the length of each axis and the rotation the angle of the x axis: an x axis of
    // (0, 2) gives a scale of 2 and 90 degrees.
    scale = {Length(local.x), Length(local.y)};
    rotation = std::atan2(local.x.y, local.x.x) * 180 / std::numbers::pi_v<float>;
  }
  RefreshActivity();
}

bool Node::IsWithin(const Node* ancestor) const { return this == ancestor || (parent_ && parent_->IsWithin(ancestor)); }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  return parent_ ? static_cast<int>(FindOwned(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::unique_ptr<Node> self = TakeOwned(siblings, this);
  // The node is already out of the list, so the count is one less: with 4 siblings, index 4 is
  // clamped to 3, which is the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->ChildCount() : 0); }

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

Node* Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const std::string_view step = path.substr(0, path.find('/'));
  // "Content/Close" splits into "Content" and "Close". At the last step the rest is empty, which
  // ends the search at the node reached.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return Find(rest);
  // Uses parent_ rather than Parent(), so a node at the top of the scene can reach its siblings
  // this way too.
  if (step == "..") return parent_ ? parent_->Find(rest) : nullptr;
  for (const auto& child : children_) {
    // When siblings share a name, the next one is tried if the rest of the path is not found under
    // the first.
    if (Node* found = child->name == step ? child->Find(rest) : nullptr) return found;
  }
  return nullptr;
}

Node* Node::Require(std::string_view path) const {
  if (Node* node = Find(path)) return node;
  throw std::runtime_error(Path() + " has no \"" + std::string(path) + "\"");
}

Component* Node::Attach(std::unique_ptr<Component> component) {
  Component* const attached = components_.emplace_back(std::move(component)).get();
  // Sync asks the node whether it is active, so the node must be known first.
  attached->node_ = this;
  attached->Sync();
  return attached;
}

std::vector<Node*> Node::Subtree(bool includeInactive) const {
  std::vector<Node*> found;
  CollectSubtree(*this, includeInactive, found);
  return found;
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  // The reverse of OffsetMin: with a pivot of 0.5, corners at (10, 10) and (30, 50) give a size of
  // (20, 40) and a position of (20, 30).
  anchoredPosition = min + sizeDelta * pivot;
}

void Node::SetLocalPosition(Vec2 position) {
  // With this at zero, LocalPosition gives the share of the anchors alone: if that is 100 and 130
  // is wanted, 30 remains.
  anchoredPosition = Vec2(0);
  anchoredPosition = position - LocalPosition();
}

void Node::SetWorldPosition(Vec2 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

Affine Node::LocalToWorld() const {
  const Affine local = Affine::From(LocalPosition(), rotation, scale);
  return parent_ ? parent_->LocalToWorld() * local : local;
}

void Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

// Needs a parent. The caller becomes the owner.
std::unique_ptr<Node> Node::Detach() { return TakeOwned(std::exchange(parent_, nullptr)->children_, this); }

void Node::Remove(Component& component) { World::I().Bury(TakeOwned(components_, &component)); }

// Every flag is set before any hook runs, and the hooks run from a list, so they may change the tree as they like.
void Node::RefreshActivity() {
  std::vector<Component*> touched;
  SpreadActivity(touched);
  // A component that an earlier hook destroyed is still in memory, and its Sync finds nothing left
  // to do.
  for (Component* component : touched) component->Sync();
}

void Node::SpreadActivity(std::vector<Component*>& touched) {
  const bool active = active_ && !dying_ && parent_ && parent_->activeInHierarchy_;
  // Where the state stays the same, nothing below can change either, so the walk stops.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& child : children_) child->SpreadActivity(touched);
  for (const auto& component : components_) touched.push_back(component.get());
}

void Node::FailMissing(const std::type_info& type) const {
  throw std::runtime_error(Path() + " has no " + boost::core::demangle(type.name()));
}

}  // namespace tindlewick
