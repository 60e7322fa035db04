#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "framework/extensions/AttachDataExtention.h"

namespace tindlewick {

using PanelCallback = Delegate<void(Node* panel)>;

/// What screens do with nodes. For a null node, operations do nothing and questions answer false or nothing.
namespace EngineExtention {

// Children, always from the last to the first.

/// The action may move or destroy the child that it is given.
void OprationChilds(const Node* object, const std::function<void(int index, Node* child)>& action);
/// At the end of the frame.
void DestroyChilds(const Node* object, const std::vector<int>& exceptIndex = {});
Node* GetLastChild(const Node* object);

/// Those for which every condition holds.
template <std::predicate<Node*>... Conditions>
std::vector<Node*> GetChilds(const Node* object, const Conditions&... conditions) {
  std::vector<Node*> found;
  OprationChilds(object, [&](int, Node* child) {
    if ((conditions(child) && ...)) found.push_back(child);
  });
  return found;
}

template <std::predicate<Node*>... Conditions>
Node* GetChild(const Node* object, const Conditions&... conditions) {
  Node* found = nullptr;
  OprationChilds(object, [&](int, Node* child) {
    if (!found && (conditions(child) && ...)) found = child;
  });
  return found;
}

/// Colours every graphic on the node and on its active descendants.
void SetUIColor(const Node* object, Color color);

// Geometry.

inline std::array<float, 3> ToArray(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
/// What the array lacks is 0.
Vec3 ArrayToVector3(std::span<const float> array);
/// Whether two rectangles overlap, however they are turned. Each counts as centred on its pivot.
bool IsIntersect(const Node* a, const Node* b);
/// Whether the bounds of `b`, as `a` sees them, touch `a`.
bool RectIsIntersect(const Node* a, const Node* b);
/// Sets out at two thirds of the mean speed and speeds up evenly.
Vec2 AccelerateMoveLerp(Vec2 start, Vec2 end, float useTime, float now);

// A panel's state, kept as attached data. Without a host, the panel is its own.

bool GetUIIsOpen(Node* object, DataHost host = {});
void SetUIIsOpen(Node* object, bool isOpen, DataHost host = {});
bool IsAnimation(Node* object, DataHost host = {});
void SetIsAnimation(Node* object, bool isAnimation, DataHost host = {});

/// Runs at every close of the panel. What a callback throws is logged and ends that run.
void AddCloseCallback(Node* object, PanelCallback callback, DataHost host = {});
/// Removes the oldest equal callback, or all of them for `nullptr`.
void RemoveCloseCallback(Node* object, const PanelCallback& callback, DataHost host = {});
void ExecuteCloseCallback(Node* object, DataHost host = {});

/// The same for the moment when a delayed close begins. These callbacks must leave their own list alone.
void AddWillCloseCallback(Node* object, PanelCallback callback, DataHost host = {});
void RemoveWillCloseCallback(Node* object, const PanelCallback& callback, DataHost host = {});
void ExecuteWillCloseCallback(Node* object, DataHost host = {});

// A panel that slides between two points of the world.

void RecoderShowHiddenPos(Node* object, DataHost host, Vec2 showPos, Vec2 hiddenPos, bool nowIshow);
inline void RecoderShowHiddenPos(Node* object, Vec2 showPos, Vec2 hiddenPos, bool nowIshow) {
  RecoderShowHiddenPos(object, object, showPos, hiddenPos, nowIshow);
}
bool GetIsShowForSwapByPos(Node* object, DataHost host = {});
void SetShowForSwapByPos(Node* object, bool isShow, DataHost host = {});
/// Does nothing, and calls nothing, when it is on that side already. Here the host must be given.
void SwapHiddenAndShowByPos(Node* object, DataHost host, bool isShow, float time, Action callback = {});

}  // namespace EngineExtention
}  // namespace tindlewick
