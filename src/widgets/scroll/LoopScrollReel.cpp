/*
 * Moves a row or column of cells and reuses those that leave the container. CreateItems needs the
 * template and container from Init; it takes or makes the cells, fills them and lays them edge to
 * edge. DoMove then shifts them all and hands the distance to UpdateItems, which takes out the
 * cells beyond the end and abuts them at the other. `reelItems` stays sorted from left or top, so
 * its front and back are the ends of the reel.
 */
#include "widgets/scroll/LoopScrollReel.h"

#include "framework/Util.h"
#include "helpers/Describe.h"
#include "widgets/scroll/ScrollItems.h"

namespace tindlewick {

void LoopScrollReel::ReelCell::UpdateObjPos(int axis, const std::function<float(float)>& updater) const {
  if (obj) ScrollItems::Place(*obj, axis, updater(GetPosDir(axis)));
}

void LoopScrollReel::Init(int index, FillCell updateDataIndex, Node* cellTemplate, Node* container) {
  index_ = index;
  itemUpdateIndex = std::move(updateDataIndex);
  itemTemplate = cellTemplate;
  contaner = container ? container : GetNode();
}

void LoopScrollReel::CreateItems(int startIndex) {
  if (!contaner || !itemTemplate) return Util::LogWarning(PlainTypeName(typeid(*this)) + " Dont Init!!!");
  InitInerData();
  reelItems.clear();
  if (direction != 0 && direction != 1) throw std::invalid_argument("a reel's direction is 0 or 1");
  if (!ScrollItems::CheckTemplate(itemTemplate, direction)) return;

  const float size = contaner->Size()[direction];
  moveRange = {-size / 2, size / 2};
  // A container of 250 with cells of 100 gets 3 to cover it and 1 to spare, so 4.
  const int count = static_cast<int>(std::ceil(size / itemTemplate->Size()[direction])) + 1;
  const int reused = contaner->ChildCount();
  for (Node* cell : ScrollItems::Provide(*contaner, *itemTemplate, count)) {
    const int slot = static_cast<int>(reelItems.size());
    // Laying out sets only the scroll axis, so new cells are centred on the other one here; reused
    // cells keep their place across.
    if (slot >= reused) cell->SetLocalPosition(Vec2(0));
    reelItems.push_back({cell, startIndex + slot, slot});
    itemUpdateIndex(cell, startIndex + slot, slot);
  }
  RestItemPos(direction == 0 ? moveRange.A : moveRange.B);
}

void LoopScrollReel::RestItemPos(float startPos) {
  for (const ReelCell& cell : reelItems) startPos = Abut(cell, startPos, ScrollItems::Onwards(direction));
}

void LoopScrollReel::DoMove(float distance) {
  Speed = distance;
  if (distance == 0) return;
  for (const ReelCell& cell : reelItems) cell.UpdateObjPos(direction, [=](float at) { return at + distance; });
  if (AllowUpdateItem) UpdateItems(distance);
}

void LoopScrollReel::UpdateItems(float distance) {
  moveOutItems.clear();
  if (reelItems.empty()) return;
  // Moving right frees cells on the right, which go to the front; moving up frees them at the top,
  // which go to the back.
  const bool toFront = distance * ScrollItems::Onwards(direction) > 0;
  const int indexStep = toFront ? -1 : 1;
  const float sign = ScrollItems::Onwards(direction) * static_cast<float>(indexStep);
  const ReelCell& end = toFront ? reelItems.front() : reelItems.back();
  // The edge and the index are read before the erase, which would invalidate `end` and may remove
  // that very cell.
  float edge = end.GetPosDir(direction) + sign * end.GetSizeDir(direction) / 2;
  int dataIndex = end.dataIndex;

  std::erase_if(reelItems, [&](const ReelCell& cell) {
    const bool isOut = IsOutTheBouns(cell, distance);
    if (isOut) moveOutItems.push_back(cell);
    return isOut;
  });
  for (ReelCell& cell : moveOutItems) {
    cell.dataIndex = dataIndex += indexStep;
    // Filled before it is placed, since Abut reads the cell's size and a fill may change it. If
    // the last index was 7, the cells that left get 8, 9 and so on.
    itemUpdateIndex(cell.obj, cell.dataIndex, cell.posIndex);
    reelItems.insert(toFront ? reelItems.begin() : reelItems.end(), cell);
    edge = Abut(cell, edge, sign);
  }
}

bool LoopScrollReel::IsOutTheBouns(const ReelCell& cell, float distance) const {
  const float position = cell.GetPosDir(direction);
  const float half = cell.GetSizeDir(direction) / 2;
  // A cell that just touches the end stays: with a range of -150 to 150 and a size of 100, it
  // leaves rightwards only when its middle is past 200.
  return distance > 0 ? position - half > moveRange.B : position + half < moveRange.A;
}

Node* LoopScrollReel::GetItem(int posIndex) const {
  return posIndex >= 0 && posIndex < std::ssize(reelItems) ? reelItems[posIndex].obj.Get() : nullptr;
}

float LoopScrollReel::Abut(const ReelCell& cell, float edge, float sign) const {
  const float span = sign * cell.GetSizeDir(direction);
  cell.UpdateObjPos(direction, [=](float) { return edge + span / 2; });
  return edge + span;
}

}  // namespace tindlewick
