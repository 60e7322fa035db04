/*
 * Shows results as a column of tiles that falls out of the window and back in. DropSpin runs the
 * full change: MoveDistance, BuildResult above the window, then MoveDistance again by the same
 * distance. For a cascade, DropDownBottom settles the cells left after a removal and DoFull then
 * fills the gap above them. These steps rely on reelItems being ordered from top to bottom.
 */
#include "slots/spinners/SlotsDropSpinner.h"

#include "engine/animation/Tween.h"
#include "framework/Util.h"
#include "services/common/PCF.h"
#include "widgets/scroll/ScrollItems.h"

namespace tindlewick {
namespace {

constexpr int kVertical = 1;
constexpr float kRebuildPause = 0.2f;

}  // namespace

void SlotsDropSpinner::CreateItems(int startIndex) {
  if (!contaner || !itemTemplate) return Util::LogWarning(PlainTypeName(typeid(*this)) + " Dont Init!!!");
  InitInerData();
  reelItems.clear();
  const float size = contaner->Size()[direction];
  moveRange = {-size / 2, size / 2};
  for (int i = contaner->ChildCount(); i < RowCount; ++i) PCF::CreateLocalObj(itemTemplate, contaner, Vec2(0), true);
  for (Node* child : contaner->Children()) {
    reelItems.push_back({child, startIndex + child->SiblingIndex(), -1});
    itemUpdateIndex(child, reelItems.back().dataIndex, -1);
  }
  RestItemPos(direction == 0 ? moveRange.A : moveRange.B);
}

void SlotsDropSpinner::StopSpin(float, bool) { isSpining = false; }

void SlotsDropSpinner::DropSpin(float useTime) {
  AllowUpdateItem = false;
  const float distance = -ContanerSize();
  const float half = useTime / 2;
  MoveDistance(distance, half, MoveDealy);
  // The wait outlasts the last cell's fall. With 3 cells, a half of 0.3 s and a delay of 0.05 s,
  // that fall ends at 0.4 s and the rebuild comes at 0.65 s.
  Tweens::StartSequence(this)
      .Pause(half + MoveDealy * static_cast<float>(reelItems.size()) + kRebuildPause)
      .Call({this, &SlotsDropSpinner::BuildResult})
      .Pause(MoveDealy)
      .Call({this, [this, distance, half] { MoveDistance(distance, half, MoveDealy); }});
}

void SlotsDropSpinner::MoveDistance(float distance, float time, float delay) {
  for (int k = 0; k < std::ssize(reelItems); ++k) {
    const ReelCell& cell = reelItems[reelItems.size() - 1 - k];
    if (cell.obj) FallTo(cell, cell.obj->LocalPosition().y + distance, time).SetDelay(delay * static_cast<float>(k));
  }
}

void SlotsDropSpinner::BuildResult() {
  while (std::ssize(reelItems) < RowCount) {
    Node* const node = GetItemFromPool();
    node->SetActive(true);
    reelItems.push_back({node, 0, -1});
  }
  for (int row = 0; row < std::ssize(reelItems); ++row) {
    reelItems[row].posIndex = row;
    itemUpdateIndex(reelItems[row].obj, reelItems[row].dataIndex, row);
  }
  // With a window from -150 to 150 and three cells of 100, the stack stands at 400, 300 and 200; a
  // fall of 300 brings it to 100, 0 and -100.
  float top = Top() + ContanerSize();
  for (const ReelCell& cell : reelItems) {
    SetY(cell, top - itemHeight / 2);
    top -= itemHeight;
  }
}

int SlotsDropSpinner::DropDownBottom(float useTime) {
  const int count = static_cast<int>(reelItems.size());
  for (int k = 0; k < count; ++k) {
    ReelCell& cell = reelItems[count - 1 - k];
    // With 3 rows and 2 cells left, the lowest becomes row 2 and the other row 1, which leaves row
    // 0 to DoFull.
    cell.posIndex = RowCount - 1 - k;
    itemUpdateIndex(cell.obj, cell.dataIndex, cell.posIndex);
    FallTo(cell, moveRange.A + itemHeight * static_cast<float>(k) + itemHeight / 2, useTime);
  }
  return count;
}

void SlotsDropSpinner::DoFull(float useTime) {
  const int missing = RowCount - static_cast<int>(reelItems.size());
  for (int i = 0; i < missing; ++i) {
    Node* const node = GetItemFromPool();
    node->SetActive(true);
    // Each new cell goes in front of the one before, so the list stays ordered from the top. With
    // 2 missing, the first becomes row 1 and the second row 0, starting one cell higher.
    const ReelCell& cell = *reelItems.insert(reelItems.begin(), ReelCell{node, 0, missing - 1 - i});
    SetY(cell, Top() + itemHeight * static_cast<float>(i) + itemHeight / 2);
    Tweens::LocalMoveY(node, Top() - itemHeight * static_cast<float>(missing - i) + itemHeight / 2, useTime);
    itemUpdateIndex(node, 0, cell.posIndex);
  }
}

void SlotsDropSpinner::SetY(const ReelCell& cell, float y) const {
  if (cell.obj) ScrollItems::Place(*cell.obj, kVertical, y);
}

// Ease::InCubic starts slowly and speeds up like a falling body. The tween is returned so that
// MoveDistance can add its delay.
Tween& SlotsDropSpinner::FallTo(const ReelCell& cell, float y, float time) const {
  return Tweens::LocalMoveY(cell.obj, y, time).SetEase(Ease::InCubic);
}

}  // namespace tindlewick
