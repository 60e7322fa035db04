#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "helpers/CTuple.h"

namespace tindlewick {

/// An endless reel that its owner moves: a cell that leaves the container at one end comes back at the other with the
/// next data index. Indices are neither bounded nor wrapped. The container and the cells have their pivots in the
/// middle.
class LoopScrollReel : public Component {
 public:
  using FillCell = Delegate<void(Node* cell, int dataIndex, int posIndex)>;

  struct ReelCell {
    /// Replaces its local position on the axis; nothing when the node is gone.
    void UpdateObjPos(int axis, const std::function<float(float)>& updater) const;
    /// Its position and its size on the axis; 0 when the node is gone.
    float GetPosDir(int axis) const { return obj ? obj->LocalPosition()[axis] : 0; }
    float GetSizeDir(int axis) const { return obj ? obj->Size()[axis] : 0; }

    Handle<Node> obj;
    int dataIndex = 0;
    /// Its child index at first. Recycling does not change it; a derived reel may.
    int posIndex = -1;
    /// For a derived reel: where on the axis the cell is to come to rest.
    float targetPos = 0;
  };

  /// The reel's number among its siblings.
  virtual int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  /// 0 is horizontal and 1 vertical.
  int ScrollDirection() const { return direction; }
  void SetScrollDirection(int axis) { direction = axis; }
  float ContanerSize() const { return moveRange.B - moveRange.A; }

  /// Creates nothing yet. Without a container the cells lie in the reel's own node.
  virtual void Init(int index, FillCell updateDataIndex, Node* cellTemplate, Node* container = nullptr);
  /// Makes the cells that cover the container, and one more, reusing the container's children.
  virtual void CreateItems(int startIndex);
  /// Lays the cells end to end from that position, rightwards or downwards.
  virtual void RestItemPos(float startPos);
  /// Positive is right or up.
  virtual void DoMove(float distance);
  /// Takes the cells that a move by that distance has pushed out to the other end.
  virtual void UpdateItems(float distance);
  /// Whether the cell lies wholly beyond the end towards which that distance moves.
  virtual bool IsOutTheBouns(const ReelCell& cell, float distance) const;
  /// The cell that is now at that place, counted from the left or the top; null when there is none.
  virtual Node* GetItem(int posIndex) const;

  /// The distance of the last move.
  float Speed = 0;
  /// Whether moves recycle cells.
  bool AllowUpdateItem = true;

 protected:
  /// Runs as CreateItems begins.
  virtual void InitInerData() {}

  /// From the left or the top.
  std::vector<ReelCell> reelItems;
  Handle<Node> itemTemplate;
  FillCell itemUpdateIndex;
  Handle<Node> contaner;
  int direction = 1;
  /// The cells that left in the last move.
  std::vector<ReelCell> moveOutItems;
  /// The container's low and high end on the axis.
  CTuple<float, float> moveRange;

 private:
  /// Puts the cell against an edge, on the side of `sign`, and gives the cell's far edge.
  float Abut(const ReelCell& cell, float edge, float sign) const;

  int index_ = 0;

  TEMPLATE_FIELDS(LoopScrollReel, Component, direction)
};

}  // namespace tindlewick
