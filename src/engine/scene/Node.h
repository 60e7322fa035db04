#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace tindlewick {

/// A node's place within its parent; y grows upwards.
struct Placement {
  /// Two points of the parent's rectangle, as fractions of it. Apart, they stretch the node with its parent.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  /// The node's own origin, as a fraction of its rectangle.
  Vec2 pivot{0.5f};
  /// From the anchors to the pivot.
  Vec2 anchoredPosition{0};
  /// The size, less the distance between the anchors.
  Vec2 sizeDelta{0};
  Vec2 scale{1};
  /// Degrees, anticlockwise.
  float rotation = 0;

  /// The node's rectangle around its own origin, and that origin within the parent, given the parent's rectangle.
  Rect RectIn(const Rect& parent) const {
    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size - size * pivot};
  }
  Vec2 PositionIn(const Rect& parent) const {
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
  }
};

/// An object of the scene: a named rectangle with components and ordered children, which it owns. World space is the
/// screen, in pixels from its lower left corner.
class Node final : public Trackable, public Placement {
 public:
  /// An empty node as the last child of `parent`, or at the top of the scene.
  static Node* Create(std::string name, Node* parent = nullptr);
  /// Copies this node and all below it (a loaded template, say) to the end of `parent`, or to the top of the scene.
  /// References within the subtree point into the copy.
  Node* Instantiate(Node* parent = nullptr) const;

  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  /// Destroys the subtree at the end of the frame; until then nothing changes.
  void Destroy();
  /// Runs the last hooks, leaves the tree and empties all handles now; the memory stays until the end of the frame.
  void DestroyNow();
  /// Lets the top node above this one survive scene changes.
  void KeepAcrossScenes();

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // The tree.

  /// Null at the top of the scene.
  Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// Makes it the last child of `parent`. It keeps its local placement, or else its place and size on the screen.
  void SetParent(Node* parent, bool keepWorldPlacement = false);
  /// Also true for the node itself.
  bool IsWithin(const Node* ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws for an index out of range.
  Node* Child(int index) const { return children_.at(index).get(); }
  /// The children of this moment, so the loop over them may move or destroy them.
  std::vector<Node*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// The names from the top of the scene down, joined by "/".
  std::string Path() const;

  /// The node, active or not, at a path such as "Content/Close" or "../Title"; null when there is none.
  Node* Find(std::string_view path) const;
  /// The same for a node that must exist: throws an error that names the path.
  Node* Require(std::string_view path) const;

  // Components. T may also be a base class or an interface.

  template <class T, class... Args>
  T* Add(Args&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T* GetOrAdd() {
    T* existing = Get<T>();
    return existing ? existing : Add<T>();
  }
  /// The component on the node at `path`; null when either is missing.
  template <class T>
  T* Find(std::string_view path) const {
    const Node* node = Find(path);
    return node ? node->Get<T>() : nullptr;
  }
  /// The same for a component that must exist.
  template <class T>
  T* Require(std::string_view path = ".") const {
    const Node* node = Require(path);
    if (T* component = node->Get<T>()) return component;
    node->FailMissing(typeid(T));
  }
  /// On this node or the nearest above it.
  template <class T>
  T* GetInParent() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParent<T>();
  }
  /// The first on this node or below it, depth first. Inactive children are searched only when asked for.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    T* found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      if (includeInactive || (*child)->active_) found = (*child)->GetInChildren<T>(includeInactive);
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const Node* node : Subtree(includeInactive)) {
      for (const auto& component : node->components_) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    }
    return found;
  }
  /// This node and those below it, depth first.
  std::vector<Node*> Subtree(bool includeInactive = true) const;

  // Geometry.

  /// Its rectangle in its own space.
  Rect LocalRect() const { return RectIn(ParentRect()); }
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size) { sizeDelta += size - Size(); }
  /// From the anchors to the lower left and to the upper right corner.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Its pivot in its parent's space.
  Vec2 LocalPosition() const { return PositionIn(ParentRect()); }
  void SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  Affine LocalToWorld() const;
  Vec2 ToWorld(Vec2 local) const { return LocalToWorld()(local); }
  Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse()(world); }
  Rect WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }

  std::string name;

 private:
  friend class Component;
  friend class World;

  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
  void Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void Remove(Component& component);
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& touched);
  [[noreturn]] void FailMissing(const std::type_info& type) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;
  bool keptAcrossScenes_ = false;
};

/// Shows or hides the node, if there is one.
inline void SetActive(Node* node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace tindlewick
