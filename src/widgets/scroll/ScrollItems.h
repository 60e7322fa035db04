#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// One item node of a list, and the data that it shows.
struct DymicScrollItem {
  Handle<Node> obj;
  int dataIndex = 0;
};

/// Fills an item node with the data of that index.
using FillItem = Delegate<void(Node* item, int dataIndex)>;

/// What the recycling views share. An axis is 0 for x and 1 for y; items have their pivots in the middle.
namespace ScrollItems {

/// +1 or -1: the way along the axis in which the data runs, which is rightwards or downwards.
constexpr float Onwards(int axis) { return axis == 0 ? 1 : -1; }

/// Whether items can be made from the template; logs an error when not.
bool CheckTemplate(const Node* itemTemplate, int axis);
/// The first `count` children of the parent, active, with copies of the template for those that are missing. Further
/// children are deactivated.
std::vector<Node*> Provide(Node& parent, const Node& itemTemplate, int count);
/// Moves the item along the axis only, to a position in its parent's space.
void Place(Node& item, int axis, float position);

}  // namespace ScrollItems
}  // namespace tindlewick
