#pragma once

#include <deque>

#include "engine/input/PointerHandlers.h"
#include "widgets/scroll/ScrollItems.h"

namespace tindlewick {

/// An endless carousel that drags move. Data indices run on below 0 and past the data count: the fill callback maps
/// them to data. It keeps one item more than fit the content whole, so make the content a whole number of items long,
/// or items vanish before they have left it.
class LoopDynamicScrollRect : public Component, public DragHandler {
 public:
  enum class Direction { Hori, Vert };
  BOOST_DESCRIBE_NESTED_ENUM(Direction, Hori, Vert)

  /// Builds the list from data index 0, now and once more if it has yet to start.
  void Init(int itemCount, FillItem updateDataIndex, Node* itemTemplate);
  /// Gives the items the data from that index on, where they are.
  void ResetDataIndex(int startIndex);
  /// Slides by whole items until the first one shows `index`. A drag, or another jump, ends it.
  void JumpToDataIndex(int index, float time);
  /// Moves every item, and takes those that have left to the other end.
  void DoMoveItems(Vec2 move);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// The parent of the items.
  Node* Content() const { return content ? content.Get() : GetNode(); }

  Direction direction = Direction::Hori;
  /// Its own node unless set.
  Handle<Node> content;
  /// The last frame's move, which goes on after a drag and dies away.
  Vec2 velocity{0};
  /// Told every move.
  Delegate<void(Vec2)> onMove;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override { _isDraging = false; }

 private:
  int Axis() const { return static_cast<int>(direction); }
  /// A length in the direction in which the data runs, as a move.
  Vec2 Onwards(float length) const;
  /// How far the middle of the item is from the middle of the content, in that direction.
  float PlaceOf(const DymicScrollItem& item) const;
  void SetPlace(const DymicScrollItem& item, float place) const;
  void DoInit();
  void Relabel(int startIndex);
  /// Gives the number of items that it took to the other end, `most` at most.
  int MoveAndRecycle(Vec2 move, int most);
  bool RecycleOne(bool toFront);

  bool _isInit = false;
  Handle<Node> _itemTemplate;
  FillItem _updateDataIndex;
  int _itemDataCount = 0;
  float _itemSize = 0;
  float halfLength_ = 0;
  /// In the order of their data.
  std::deque<DymicScrollItem> _itemList;
  bool _isDraging = false;
  /// The finger, in the content's space.
  Vec2 _curStartPos{0};
  /// Counts the jumps, so that each can tell that it has been replaced.
  int jump_ = 0;

  TEMPLATE_FIELDS(LoopDynamicScrollRect, Component, direction, content)
};

}  // namespace tindlewick
