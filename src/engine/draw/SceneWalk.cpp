/*
 * Walks a tree of nodes, parents before children, and hands them to a visitor that either draws
 * them or collects those under a point. Enter works out a node's state from its parent's, and
 * Visit calls the visitor and enters the children. Nodes that rise to a higher layer wait in
 * `lifted_` until the rest of the tree is done.
 */
#include "engine/draw/SceneWalk.h"

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Guarded.h"
#include "engine/ui/Graphic.h"

namespace tindlewick {
namespace {

template <class F>
void ForEachVisual(const Node& node, F call) {
  for (const auto& component : node.Components()) {
    if (Visual* visual = component->IsEnabled() ? component->AsVisual() : nullptr) call(*visual);
  }
}

struct Drawing {
  static void Prepare(const Node& node) {
    ForEachVisual(node, [](Visual& visual) { visual.Arrange(); });
  }
  void operator()(const Node& node, const DrawState& state) const {
    // Skips this node's visuals only: Visit still enters the children.
    if (state.tint.a <= 0) return;
    ForEachVisual(node, [&](Visual& visual) { Guarded([&] { visual.Draw(list, state); }); });
  }

  DrawList& list;
};

bool TakesTaps(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    return component->IsEnabled() &&
           ((graphic && graphic->raycastTarget) || dynamic_cast<const PointerHandler*>(component.get()));
  });
}

struct HitTesting {
  static void Prepare(const Node&) {}
  void operator()(Node& node, const DrawState& state) {
    if (!state.takesTaps || !state.clip.Contains(point) || state.toWorld.IsFlat()) return;
    // Later nodes lie nearer the front, so putting each hit first leaves the nearest at the head.
    if (state.rect.Contains(state.toWorld.Inverse()(point)) && TakesTaps(node)) hits.insert(hits.begin(), &node);
  }

  Vec2 point;
  std::vector<Node*> hits;
};

}  // namespace

template <class Visitor>
void SceneWalk::Run(Node& root, const DrawState& outer, Visitor& visitor) {
  lifted_.clear();
  Enter(root, outer, visitor);
  while (!lifted_.empty()) {
    // Among equal layers the first found wins: layers 2, 1, 2 go as 1, the first 2, the second 2.
    const auto lowest = std::ranges::min_element(lifted_, {}, [](const Lifted& one) { return one.state.layer; });
    // A copy, since the entry is erased and Visit may add to `lifted_` while it still reads the
    // state.
    const Lifted next = *lowest;
    lifted_.erase(lowest);
    Visit(*next.node, next.state, visitor);
  }
}

template <class Visitor>
void SceneWalk::Enter(Node& node, const DrawState& outer, Visitor& visitor) {
  if (!node.IsActive()) return;
  visitor.Prepare(node);
  DrawState state = outer;
  state.toWorld = outer.toWorld * Affine::From(node.PositionIn(outer.rect), node.rotation, node.scale);
  state.rect = node.RectIn(outer.rect);
  ForEachVisual(node, [&](const Visual& visual) { visual.Modify(state); });
  // Only a strictly higher layer waits, and its whole subtree with it, as children are entered
  // from Visit alone.
  if (state.layer > outer.layer) {
    lifted_.push_back({&node, state});
  } else {
    Visit(node, state, visitor);
  }
}

template <class Visitor>
void SceneWalk::Visit(Node& node, const DrawState& state, Visitor& visitor) {
  visitor(node, state);
  for (int i = 0; i < node.ChildCount(); ++i) Enter(*node.Child(i), state, visitor);
}

void SceneWalk::Draw(Node& root, DrawList& list, const Affine& view) {
  Drawing drawing{list};
  const Rect parentRect = root.Parent() ? root.Parent()->LocalRect() : Rect{};
  Run(root, {.toWorld = view, .rect = parentRect, .clip = {Vec2(0), list.ScreenSize()}}, drawing);
}

std::vector<Node*> SceneWalk::NodesAt(Node& root, Vec2 screenSize, Vec2 point) {
  HitTesting testing{point};
  Run(root, {.clip = {Vec2(0), screenSize}}, testing);
  return std::move(testing.hits);
}

}  // namespace tindlewick
