/*
 * Moves a small set of item nodes along a long list. Init keeps its arguments and OnStart finds
 * the scroll view; whichever comes second builds the list through DoInit. From then on OnScroll
 * compares the first index in view with that of the first item and refills what changed. This
 * relies on _itemList holding consecutive indices in order.
 */
#include "widgets/scroll/DynamicScrollRect.h"

#include "engine/platform/Log.h"

namespace tindlewick {

void DynamicScrollRect::Init(int itemCount, FillItem updateDataIndex, Node* itemTemplate) {
  _itemDataCount = std::max(itemCount, 0);
  _updateDataIndex = std::move(updateDataIndex);
  _itemTemplate = itemTemplate;
  _isInit = true;
  if (scrollRect) DoInit();
}

void DynamicScrollRect::ReBuildScrollRect(int itemCount) {
  if (_isInit) Init(itemCount, _updateDataIndex, _itemTemplate);
}

void DynamicScrollRect::ReInitItems() {
  for (const DymicScrollItem& item : _itemList) _updateDataIndex(item.obj, item.dataIndex);
}

void DynamicScrollRect::OnStart() {
  scrollRect = GetNode()->Get<ScrollView>();
  if (scrollRect) scrollRect->onValueChanged.Add(this, &DynamicScrollRect::OnScroll);
  if (_isInit) DoInit();
}

void DynamicScrollRect::DoInit() {
  if (!CheckSetUp()) return;
  Node& content = *scrollRect->content;
  _itemSize = _itemTemplate->Size()[Axis()];
  // One more than fills the view, because items can be cut off at both ends: a view of 500 with
  // items of 120 needs 5 + 1 = 6.
  _itemShowCount = static_cast<int>(std::ceil(GetNode()->Size()[Axis()] / _itemSize)) + 1;
  Vec2 contentSize = content.Size();
  contentSize[Axis()] = _itemSize * static_cast<float>(_itemDataCount);
  content.SetSize(contentSize);

  _itemList.clear();
  // FirstIndexAt needs _itemSize and _itemShowCount, so both are set before this. Starting from
  // the content's present position keeps a rebuilt list where it was scrolled.
  int dataIndex = FirstIndexAt(content.anchoredPosition);
  for (Node* item : ScrollItems::Provide(content, *_itemTemplate, std::min(_itemShowCount, _itemDataCount))) {
    Show(_itemList.emplace_back(DymicScrollItem{item}), dataIndex++);
  }
}

bool DynamicScrollRect::CheckSetUp() const {
  const bool hasView = scrollRect && scrollRect->content;
  // The direction's value serves as a vector index, 0 for x and 1 for y, so DirZ and AllDir are
  // refused here.
  if (Axis() > 1 || (hasView && scrollRect->horizontal && scrollRect->vertical)) {
    Log::Error("A list scrolls along x or y: scrolling on both axes at once is not supported.");
    return false;
  }
  return ScrollItems::CheckTemplate(hasView ? _itemTemplate.Get() : nullptr, Axis());
}

void DynamicScrollRect::OnScroll(Vec2 offset) {
  if (_itemList.empty()) return;
  const int first = FirstIndexAt(offset);
  const int shift = first - _itemList.front().dataIndex;
  if (shift == 1) {
    // The node that left the front is reused at the back: entries 3 to 8 become 4 to 9, and only 9
    // is filled.
    std::ranges::rotate(_itemList, _itemList.begin() + 1);
    Show(_itemList.back(), first + static_cast<int>(_itemList.size()) - 1);
  } else if (shift == -1) {
    std::ranges::rotate(_itemList, _itemList.end() - 1);
    Show(_itemList.front(), first);
  } else if (shift != 0) {
    for (int i = 0; i < std::ssize(_itemList); ++i) Show(_itemList[i], first + i);
  }
}

int DynamicScrollRect::FirstIndexAt(Vec2 offset) const {
  const float scrolledPast = -offset[Axis()] * ScrollItems::Onwards(Axis()) / _itemSize;
  // With 100 entries and 6 items the index stays within 0 to 94, even when scrolled beyond an end.
  // The inner max keeps the upper bound at 0 for a list shorter than the item count.
  return std::clamp(static_cast<int>(scrolledPast), 0, std::max(_itemDataCount - _itemShowCount, 0));
}

void DynamicScrollRect::Show(DymicScrollItem& item, int dataIndex) {
  item.dataIndex = dataIndex;
  // Items are placed by their middle: entry 2 at size 120 lies 300 along the axis.
  const float middle = (static_cast<float>(dataIndex) + 0.5f) * _itemSize;
  ScrollItems::Place(*item.obj, Axis(), middle * ScrollItems::Onwards(Axis()));
  _updateDataIndex(item.obj, dataIndex);
}

}  // namespace tindlewick
