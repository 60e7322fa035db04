#pragma once

#include "engine/ui/ScrollView.h"
#include "widgets/scroll/ScrollItems.h"

namespace tindlewick {

/// Only DirX and DirY will do for a list.
enum class Direction { DirX = 0, DirY = 1, DirZ = 2, AllDir = 4 };
BOOST_DESCRIBE_ENUM(Direction, DirX, DirY, DirZ, AllDir)

/// A long list in the ScrollView of its node, shown with the few item nodes that cover the view. The view's content is
/// anchored, and has its pivot, at the left or the top.
class DynamicScrollRect : public Component {
 public:
  /// Builds the list now, or at the start if the scroll view is not known yet.
  void Init(int itemCount, FillItem updateDataIndex, Node* itemTemplate);
  /// Builds it anew for another number of entries, where it is scrolled to. Nothing before Init.
  void ReBuildScrollRect(int itemCount);
  /// Fills every item again with the data that it shows.
  void ReInitItems();

  Direction direction = Direction::DirX;
  Handle<ScrollView> scrollRect;

 protected:
  void OnStart() override;

 private:
  int Axis() const { return static_cast<int>(direction); }
  void DoInit();
  bool CheckSetUp() const;
  void OnScroll(Vec2 offset);
  int FirstIndexAt(Vec2 offset) const;
  void Show(DymicScrollItem& item, int dataIndex);

  bool _isInit = false;
  Handle<Node> _itemTemplate;
  FillItem _updateDataIndex;
  int _itemShowCount = 0;
  int _itemDataCount = 0;
  float _itemSize = 0;
  /// In the order of their data.
  std::vector<DymicScrollItem> _itemList;

  TEMPLATE_FIELDS(DynamicScrollRect, Component, direction)
};

}  // namespace tindlewick
