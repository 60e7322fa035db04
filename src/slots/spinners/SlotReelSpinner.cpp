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
  itemHeight = cellTemplate ? cellTemplate->Size()[direction] : 0;
}

void SlotReelSpinner::StartSpin(float start, float target, float time) {
  startSpeed = start;
  targetSpeed = target;
  acceleratTime = time;
  acceleratUseTime = 0;
  if (isSpining) return;
  isSpining = true;
  DoStartSpin();
}

void SlotReelSpinner::DoStartSpin() {
  AllowUpdateItem = true;
  std::erase_if(reelItems, [this](const ReelCell& cell) {
    const float at = cell.GetPosDir(direction);
    const bool isFar = !cell.obj || at + itemHeight < moveRange.A || at - itemHeight > moveRange.B;
    if (isFar) Release(cell);
    return isFar;
  });
  for (ReelCell& cell : reelItems) cell.posIndex = -1;
  SchudleManger::I().PerFrame(SpinLoop());
}

bool SlotReelSpinner::SpinUpdate(float, int) {
  float speed = targetSpeed;
  if (acceleratTime > 0 && acceleratUseTime < acceleratTime) {
    acceleratUseTime += Time::Delta();
    speed = std::lerp(startSpeed, targetSpeed, std::min(acceleratUseTime / acceleratTime, 1.0f));
  }
  if (std::abs(speed) < kStandingSpeed) return false;
  DoMove(speed * Time::Delta() * Onwards());
  return true;
}

void SlotReelSpinner::StopSpin(float time, bool isStopHalf) {
  if (!isSpining) return;
  SchudleManger::I().RemoveLoopSchudle(SpinLoop());
  isSpining = false;
  AllowUpdateItem = false;
  const float stopTime = std::max(time, kShortestStop);
  BuilStopReelItem(GetPerfectStopCount(stopTime));
  StopSpinReel(StopSpinDistance(isStopHalf), stopTime);
}

int SlotReelSpinner::GetPerfectStopCount(float time) const {
  if (itemHeight <= 0) return RowCount + 1;
  const int count = static_cast<int>(std::ceil(std::abs(Speed) * time / (2 * itemHeight)));
  return std::max(count, RowCount + 1);
}

// A spare cell, the result rows from the top and any further spares go before the start edge, so that the tween
// brings the rows in from there.
void SlotReelSpinner::BuilStopReelItem(int count) {
  if (reelItems.empty()) return;
  const ReelCell head = reelItems.front();
  const float at = head.GetPosDir(direction);
  std::vector<ReelCell> cells;
  for (int i = 0; i < count; ++i) {
    Node* const node = GetItemFromPool();
    node->SetActive(true);
    const int row = i >= 1 && i <= RowCount ? i - 1 : kNoRow;
    ScrollItems::Place(*node, direction, at - Onwards() * itemHeight * static_cast<float>(count - i));
    cells.push_back({node, head.dataIndex - 1 - i, row});
    itemUpdateIndex(node, cells.back().dataIndex, row);
  }
  reelItems.insert(reelItems.begin(), cells.begin(), cells.end());
}

float SlotReelSpinner::StopSpinDistance(bool isStopHalf) const {
  const auto last = std::ranges::find(reelItems, RowCount - 1, &ReelCell::posIndex);
  if (last == reelItems.end()) return 0;
  const float farEdge = direction == 0 ? moveRange.B : moveRange.A;
  const float distance = (farEdge - last->GetPosDir(direction)) * Onwards();
  return isStopHalf ? distance : distance - itemHeight / 2;
}

void SlotReelSpinner::StopSpinReel(float distance, float time) {
  std::vector<std::pair<Handle<Node>, float>> starts;
  starts.reserve(reelItems.size());
  for (const ReelCell& cell : reelItems) starts.emplace_back(cell.obj, cell.GetPosDir(direction));
  Tweens::Value(this, 0, distance, time, [this, starts](float moved) {
    for (const auto& [node, at] : starts) {
      if (node) ScrollItems::Place(*node, direction, at + moved * Onwards());
    }
  }).SetEase(Ease::OutBack);
}

void SlotReelSpinner::MoveAllItem(int count, int dir, float time) {
  std::vector<std::pair<Handle<Node>, float>> starts;
  starts.reserve(reelItems.size());
  for (const ReelCell& cell : reelItems) starts.emplace_back(cell.obj, cell.GetPosDir(direction));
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
    const bool isListed = std::ranges::find(positions, cell.posIndex) != positions.end();
    if (isListed) Release(cell);
    return isListed;
  });
}

Node* SlotReelSpinner::GetItemFromPool() {
  const Handle<Node> pooled = ObjectHelper::GetFromPool<Handle<Node>>(
      ItemPoolKey(), [this] { return Handle<Node>(PCF::CreateLocalObj(itemTemplate, contaner, Vec2(0), true)); });
  return pooled.Get();
}

void SlotReelSpinner::Release(const ReelCell& cell) {
  if (!cell.obj) return;
  cell.obj->SetActive(false);
  ObjectHelper::PushToPool<Handle<Node>>(ItemPoolKey(), cell.obj);
}

void SlotReelSpinner::OnDestroy() { ObjectHelper::ClearnPool<Handle<Node>>(ItemPoolKey()); }

}  // namespace tindlewick
