/*
 * Moves a reel's cells frame by frame while it spins, then hands them to a tween that scrolls the
 * result in. StartSpin registers SpinUpdate as the per-frame loop; StopSpin removes it, adds the
 * stop cells and tweens the whole row of cells by one distance. Both work on reelItems, where
 * posIndex marks the cells that carry a result row. Cells taken off the reel go to a pool under
 * ItemPoolKey and come back through GetItemFromPool.
 */
#include "slots/spinners/SlotReelSpinner.h"

#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/scene/Time.h"
#include "helpers/objects/ObjectHelper.h"
#include "services/common/PCF.h"
#include "widgets/scroll/ScrollItems.h"
#include "widgets/tweens/SampleTweenVaule.h"

namespace tindlewick {
namespace {

constexpr float kStandingSpeed = 0.001f;

}  // namespace

void SlotReelSpinner::Init(int index, int rowCount, FillCell callback, Node* cellTemplate, Node* container) {
  LoopScrollReel::Init(index, std::move(callback), cellTemplate, container);
  RowCount = rowCount;
  // The cell's size along the reel's axis, so a width on a horizontal reel. Without a template it
  // is 0, which GetPerfectStopCount has to check before dividing.
  itemHeight = cellTemplate ? cellTemplate->Size()[direction] : 0;
}

void SlotReelSpinner::StartSpin(float start, float target, float time) {
  startSpeed = start;
  targetSpeed = target;
  acceleratTime = time;
  acceleratUseTime = 0;
  // A spinning reel takes only the new speeds and a restarted clock; going on would register the
  // loop a second time.
  if (isSpining) return;
  isSpining = true;
  DoStartSpin();
}

void SlotReelSpinner::DoStartSpin() {
  AllowUpdateItem = true;
  std::erase_if(reelItems, [this](const ReelCell& cell) {
    const float at = cell.GetPosDir(direction);
    // A cell is dropped once it lies more than one cell beyond either end. With a height of 100
    // and a range of -150 to 150, a cell at -250 stays and one at -260 goes.
    const bool isFar = !cell.obj || at + itemHeight < moveRange.A || at - itemHeight > moveRange.B;
    if (isFar) Release(cell);
    return isFar;
  });
  // Forgets the rows of the last result. On a horizontal reel the stop cells are appended, so
  // StopSpinDistance would otherwise find the old row 0 first.
  for (ReelCell& cell : reelItems) cell.posIndex = -1;
  SchudleManger::I().PerFrame(SpinLoop());
}

bool SlotReelSpinner::SpinUpdate(float, int) {
  float speed = targetSpeed;
  if (acceleratTime > 0 && acceleratUseTime < acceleratTime) {
    acceleratUseTime += Time::Delta();
    // From 0 to 1000 in 0.5 s, the speed after 0.25 s is 500. The cap at 1 keeps a long last frame
    // from passing the target speed.
    speed = std::lerp(startSpeed, targetSpeed, std::min(acceleratUseTime / acceleratTime, 1.0f));
  }
  if (std::abs(speed) < kStandingSpeed) return false;
  DoMove(-speed * Time::Delta());
  return true;
}

void SlotReelSpinner::StopSpin(float time, bool isStopHalf) {
  if (!isSpining) return;
  SchudleManger::I().RemoveLoopSchudle(SpinLoop());
  isSpining = false;
  AllowUpdateItem = false;
  const float stopTime = std::max(time, kShortestStop);
  // The stop cells must exist before the distance is measured, since StopSpinDistance looks for
  // the leading result row among them.
  BuilStopReelItem(GetPerfectStopCount(stopTime));
  StopSpinReel(StopSpinDistance(isStopHalf), stopTime);
}

int SlotReelSpinner::GetPerfectStopCount(float time) const {
  if (itemHeight <= 0) return RowCount + 1;
  // A speed of 2000 over 0.5 s with cells of 100 gives 2000 * 0.5 / 200 = 5 cells. The minimum of
  // RowCount + 1 leaves room for the result rows and the spare that BuilStopReelItem puts at their
  // outer end.
  const int count = static_cast<int>(std::ceil(std::abs(Speed) * time / (2 * itemHeight)));
  return std::max(count, RowCount + 1);
}

// The stop cells go beyond the high end, where the spin brings cells in from. On a vertical reel that is before the
// top cell: a spare, the result rows from the top and any further spares. On a horizontal one it is after the right
// cell: the further spares, the result rows from the left and a spare. Either way the leading result row is the one
// the tween brings against the low edge.
void SlotReelSpinner::BuilStopReelItem(int count) {
  if (reelItems.empty()) return;
  const bool isVertical = direction != 0;
  const ReelCell end = isVertical ? reelItems.front() : reelItems.back();
  const float at = end.GetPosDir(direction);
  // With 6 stop cells and 3 rows, a vertical reel has its rows at i = 1 to 3 and a horizontal one
  // at i = 2 to 4.
  const int firstRow = isVertical ? 1 : count - 1 - RowCount;
  std::vector<ReelCell> cells;
  for (int i = 0; i < count; ++i) {
    Node* const node = GetItemFromPool();
    node->SetActive(true);
    const int row = i >= firstRow && i < firstRow + RowCount ? i - firstRow : kNoRow;
    // On a vertical reel i = 0 is the farthest cell and the last one adjoins the present top cell,
    // so inserting them at the front keeps the list ordered from top to bottom.
    const float place = isVertical ? at + itemHeight * static_cast<float>(count - i) : at + itemHeight * (i + 1.0f);
    ScrollItems::Place(*node, direction, place);
    cells.push_back({node, isVertical ? end.dataIndex - 1 - i : end.dataIndex + 1 + i, row});
    itemUpdateIndex(node, cells.back().dataIndex, row);
  }
  reelItems.insert(isVertical ? reelItems.begin() : reelItems.end(), cells.begin(), cells.end());
}

float SlotReelSpinner::StopSpinDistance(bool isStopHalf) const {
  const int leadingRow = direction != 0 ? RowCount - 1 : 0;
  const auto leading = std::ranges::find(reelItems, leadingRow, &ReelCell::posIndex);
  if (leading == reelItems.end()) return 0;
  const float distance = leading->GetPosDir(direction) - moveRange.A;
  // With the low edge at -150, cells of 100 and the leading row at 400, the distance is 550 - 50 =
  // 500 and the row ends at -100, half a cell inside. With isStopHalf it is 550, and the row ends
  // at -150.
  return isStopHalf ? distance : distance - itemHeight / 2;
}

void SlotReelSpinner::StopSpinReel(float distance, float time) {
  std::vector<std::pair<Handle<Node>, float>> starts;
  starts.reserve(reelItems.size());
  for (const ReelCell& cell : reelItems) starts.emplace_back(cell.obj, cell.GetPosDir(direction));
  // The tween's value is the total shift and not a step, so each place is worked out from the
  // recorded start. Ease::OutBack takes the value past the distance for a moment before it
  // settles, which gives the overshoot.
  Tweens::Value(this, 0, distance, time, [this, starts](float moved) {
    for (const auto& [node, at] : starts) {
      if (node) ScrollItems::Place(*node, direction, at - moved);
    }
  }).SetEase(Ease::OutBack);
}

void SlotReelSpinner::MoveAllItem(int count, int dir, float time) {
  std::vector<std::pair<Handle<Node>, float>> starts;
  starts.reserve(reelItems.size());
  for (const ReelCell& cell : reelItems) starts.emplace_back(cell.obj, cell.GetPosDir(direction));
  // The sign of dir sets the direction: 2 cells of 100 with dir -1 move everything by -200,
  // towards the low end.
  const float distance = itemHeight * static_cast<float>(count * dir);
  SampleTweenVaule::Float0To1Tween(this, time, {this, [this, starts, distance](float share) {
                                                  for (const auto& [node, at] : starts) {
                                                    if (node)
                                                      ScrollItems::Place(*node, direction, at + share * distance);
                                                  }
                                                }});
}

void SlotReelSpinner::OprationItems(const std::function<void(int, int, Node*)>& action) const {
  if (!action) return;
  // Runs over a copy, so the action may add or remove cells of the reel without upsetting the
  // loop.
  for (const ReelCell& cell : std::vector(reelItems)) action(cell.dataIndex, cell.posIndex, cell.obj);
}

Node* SlotReelSpinner::GetItemByPosIndex(int posIndex) const {
  const auto found = std::ranges::find(reelItems, posIndex, &ReelCell::posIndex);
  return found == reelItems.end() ? nullptr : found->obj.Get();
}

void SlotReelSpinner::RemoveAllItems() {
  for (const ReelCell& cell : reelItems) Release(cell);
  reelItems.clear();
}

void SlotReelSpinner::RemoveItemByPos(const std::vector<int>& positions) {
  std::erase_if(reelItems, [&](const ReelCell& cell) {
    // Passing -1 or kNoRow removes every cell that carries that value. The cells that remain keep
    // their order, place and posIndex.
    const bool isListed = std::ranges::find(positions, cell.posIndex) != positions.end();
    if (isListed) Release(cell);
    return isListed;
  });
}

Node* SlotReelSpinner::GetItemFromPool() {
  // A cell from the pool is still inactive, as Release left it, so callers activate whatever they
  // get.
  const Handle<Node> pooled = ObjectHelper::GetFromPool<Handle<Node>>(
      ItemPoolKey(), [this] { return Handle<Node>(PCF::CreateLocalObj(itemTemplate, contaner, Vec2(0), true)); });
  return pooled.Get();
}

void SlotReelSpinner::Release(const ReelCell& cell) {
  if (!cell.obj) return;
  cell.obj->SetActive(false);
  ObjectHelper::PushToPool<Handle<Node>>(ItemPoolKey(), cell.obj);
}

// The key is built anew from SpinerName and the index at each use, so neither may change while
// cells are in the pool.
void SlotReelSpinner::OnDestroy() { ObjectHelper::ClearnPool<Handle<Node>>(ItemPoolKey()); }

}  // namespace tindlewick
