/*
 * Scrolls a small set of item nodes as if the list had no end. Drags, the coasting after them and
 * jumps all pass through MoveAndRecycle, which shifts each node and then lets RecycleOne carry
 * items from one end of `_itemList` to the other and fill them anew. The deque stays in data order
 * with neighbours one `_itemSize` apart, so its front and back are enough to find a bare strip.
 * Init has to supply the template and the callback before there is anything to move.
 */
#include "widgets/scroll/LoopDynamicScrollRect.h"

#include <glm/geometric.hpp>
#include <limits>

#include "framework/SchudleManger.h"

namespace tindlewick {
namespace {

// Applied per frame, not per second: a velocity of 100 becomes 95 and then 90.25.
constexpr float kSpeedLeftAfterAFrame = 0.95f;
constexpr float kSlowestSquaredSpeed = 0.001f;
/// A list that stops on the edge of an item has that item first, whichever way rounding falls.
constexpr float kEdgeTolerance = 0.01f;

}  // namespace

void LoopDynamicScrollRect::Init(int itemCount, FillItem updateDataIndex, Node* itemTemplate) {
  _itemDataCount = itemCount;
  _updateDataIndex = std::move(updateDataIndex);
  _itemTemplate = itemTemplate;
  _isInit = true;
  DoInit();
}

void LoopDynamicScrollRect::ResetDataIndex(int startIndex) {
  Relabel(startIndex);
  for (const DymicScrollItem& item : _itemList) _updateDataIndex(item.obj, item.dataIndex);
}

void LoopDynamicScrollRect::JumpToDataIndex(int index, float time) {
  if (_itemList.empty() || _itemList.front().dataIndex == index) return;
  // A far jump pretends to start one list's length away, so every item is filled once.
  const int count = static_cast<int>(_itemList.size());
  // With 5 items from index 2, a jump to 40 gives 5 steps; the items become 35 to 39 without a
  // refill, and the five recycled ones are filled with 40 to 44.
  const int steps = std::clamp(index - _itemList.front().dataIndex, -count, count);
  Relabel(index - steps);
  velocity = Vec2(0);

  const float total = _itemSize * static_cast<float>(steps);
  // One item is recycled for each step and no more: filling a bare strip at the edge too would overshoot the index.
  const auto slide = [this, total, time, jump = ++jump_, moved = 0.0f, left = std::abs(steps)](float elapsed,
                                                                                               int) mutable {
    if (_isDraging || jump != jump_) return false;
    // The last call lands on `total` itself, so the moves add up to whole items whatever the frame
    // times; a `time` of 0 gets there at once without dividing by it.
    const float target = elapsed < time ? total * elapsed / time : total;
    // To go on in the data the items must move back, hence the old place minus the new one.
    left -= MoveAndRecycle(Onwards(std::exchange(moved, target) - target), left);
    return elapsed < time;
  };
  SchudleManger::I().PerFrame({this, slide});
}

void LoopDynamicScrollRect::DoMoveItems(Vec2 move) { MoveAndRecycle(move, std::numeric_limits<int>::max()); }

int LoopDynamicScrollRect::MoveAndRecycle(Vec2 move, int most) {
  if (_itemList.empty()) return 0;
  for (const DymicScrollItem& item : _itemList) item.obj->anchoredPosition += move;
  const float onwards = glm::dot(move, Onwards(1));
  // Limits the recycling to what this move can uncover: 250 with items of 100 allows 3, and a move
  // across the axis allows none.
  const int mayLeave = std::min(static_cast<int>(std::ceil(std::abs(onwards) / _itemSize)), most);
  int recycled = 0;
  while (recycled < mayLeave && RecycleOne(onwards > 0)) ++recycled;
  onMove(move);
  return recycled;
}

void LoopDynamicScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (!event.IsPrimary()) return;
  _curStartPos = Content()->ToLocal(event.position);
  _isDraging = true;
  velocity = Vec2(0);
}

void LoopDynamicScrollRect::OnDrag(const PointerEvent& event) {
  const Vec2 point = Content()->ToLocal(event.position);
  // A controller on the same node hands on each event a second time.
  if (!event.IsPrimary() || point == _curStartPos) return;
  // Only the part along the axis counts. The last drag move stays in `velocity`, from which
  // OnLateUpdate coasts after the release.
  velocity[Axis()] = (point - std::exchange(_curStartPos, point))[Axis()];
  DoMoveItems(velocity);
}

void LoopDynamicScrollRect::OnEndDrag(const PointerEvent& event) { _isDraging &= !event.IsPrimary(); }

void LoopDynamicScrollRect::OnStart() {
  if (_isInit) DoInit();
}

void LoopDynamicScrollRect::OnLateUpdate() {
  if (_isDraging) return;
  velocity *= kSpeedLeftAfterAFrame;
  if (glm::dot(velocity, velocity) >= kSlowestSquaredSpeed) return DoMoveItems(velocity);
  velocity = Vec2(0);
}

Vec2 LoopDynamicScrollRect::Onwards(float length) const {
  Vec2 move(0);
  move[Axis()] = length * ScrollItems::Onwards(Axis());
  return move;
}

float LoopDynamicScrollRect::PlaceOf(const DymicScrollItem& item) const {
  return glm::dot(item.obj->LocalPosition(), Onwards(1));
}

void LoopDynamicScrollRect::SetPlace(const DymicScrollItem& item, float place) const {
  // Places grow in the direction of the data, coordinates rightwards or upwards: in a vertical
  // list, place 50 is y -50.
  ScrollItems::Place(*item.obj, Axis(), Onwards(place)[Axis()]);
}

void LoopDynamicScrollRect::DoInit() {
  if (!ScrollItems::CheckTemplate(_itemTemplate, Axis())) return;
  const float length = Content()->Size()[Axis()];
  halfLength_ = length / 2;
  _itemSize = _itemTemplate->Size()[Axis()];
  // A content of 300 with items of 100 gets 4 items, or fewer when there are fewer data.
  const int shown = std::min(static_cast<int>(length / _itemSize) + 1, _itemDataCount);

  _itemList.clear();
  for (Node* item : ScrollItems::Provide(*Content(), *_itemTemplate, shown)) {
    // In that content the places are -100, 0, 100 and 200, so the first item starts flush with the
    // edge.
    const float place = (static_cast<float>(_itemList.size()) + 0.5f) * _itemSize - halfLength_;
    SetPlace(_itemList.emplace_back(DymicScrollItem{item}), place);
  }
  ResetDataIndex(0);
}

void LoopDynamicScrollRect::Relabel(int startIndex) {
  for (DymicScrollItem& item : _itemList) item.dataIndex = startIndex++;
}

bool LoopDynamicScrollRect::RecycleOne(bool toFront) {
  // A copy, because the rotation below shifts the elements, while the old end's place and index
  // are still needed after it.
  const DymicScrollItem end = toFront ? _itemList.front() : _itemList.back();
  // The bare strip between the end item and the content's edge, negative while the item reaches
  // beyond it. With half a length of 150 and items of 100, a front item at place -60 leaves 40
  // bare, so the back item comes to the front at -160.
  const float gap = halfLength_ - _itemSize / 2 + (toFront ? PlaceOf(end) : -PlaceOf(end));
  if (gap <= (toFront ? kEdgeTolerance : -kEdgeTolerance)) return false;

  const int step = toFront ? -1 : 1;
  const float place = PlaceOf(end) + _itemSize * static_cast<float>(step);
  std::ranges::rotate(_itemList, toFront ? _itemList.end() - 1 : _itemList.begin() + 1);
  DymicScrollItem& item = toFront ? _itemList.front() : _itemList.back();
  item.dataIndex = end.dataIndex + step;
  SetPlace(item, place);
  _updateDataIndex(item.obj, item.dataIndex);
  return true;
}

}  // namespace tindlewick
