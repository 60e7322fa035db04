#pragma once

#include "framework/SchudleManger.h"
#include "widgets/scroll/LoopScrollReel.h"

namespace tindlewick {

/// What the slots screen asks of a reel's animation.
class ISlotReelSpinner {
 public:
  virtual ~ISlotReelSpinner() = default;
  virtual int Index() const = 0;
  virtual void StartSpin(float startSpeed) = 0;
  virtual void StopSpin(float acceleratTime, bool isStopHalf) = 0;
  virtual void Init(int index, int rowCount, LoopScrollReel::FillCell callback, Node* cellTemplate,
                    Node* container) = 0;
  virtual void CreateItems(int startIndex) = 0;
  virtual Node* GetItem(int posIndex) const = 0;
};

/// Spins one reel of the slots screen: it speeds up, runs, and stops by scrolling fresh cells for the result rows in
/// with an overshoot. A reel runs towards its low end, down or to the left, and its cells come in from the other end.
/// The cell callback's row index is a result row (0 at the top, or at the left) or, for a cell that shows no result,
/// -1 or kNoRow. The outcome is decided before the reel moves; the spinner only shows it.
class SlotReelSpinner : public LoopScrollReel, public ISlotReelSpinner {
 public:
  /// The row index of a spare cell.
  static constexpr int kNoRow = 100000;
  static constexpr float kShortestStop = 0.3f;

  int Index() const override { return LoopScrollReel::Index(); }
  void Init(int index, int rowCount, FillCell callback, Node* cellTemplate, Node* container) override;
  void Init(int index, FillCell updateDataIndex, Node* cellTemplate, Node* container = nullptr) override {
    Init(index, RowCount, std::move(updateDataIndex), cellTemplate, container);
  }
  void CreateItems(int startIndex) override { LoopScrollReel::CreateItems(startIndex); }
  Node* GetItem(int posIndex) const override { return LoopScrollReel::GetItem(posIndex); }

  void StartSpin(float startSpeed) override { StartSpin(startSpeed, startSpeed, 0); }
  /// The speed runs linearly from the one to the other in `acceleratTime`, in distance a second. On a reel that
  /// spins already, the new speeds hold from the next frame.
  virtual void StartSpin(float startSpeed, float targetSpeed, float acceleratTime);
  /// Scrolls the result rows in over `acceleratTime`, 0.3 s at least. `isStopHalf` leaves them half a cell lower.
  /// Nothing on a reel that is not spinning.
  void StopSpin(float acceleratTime, bool isStopHalf) override;

  /// Moves every cell by `count` cells in `dir` over `time`, evenly.
  void MoveAllItem(int count, int dir, float time);
  void OprationItems(const std::function<void(int dataIndex, int posIndex, Node* cell)>& action) const;
  Node* GetItemByPosIndex(int posIndex) const;
  void RemoveAllItems();
  void RemoveItemByPos(const std::vector<int>& positions);

  /// "{name}_{index}": the pool of the cells that have left the reel.
  std::string ItemPoolKey() const { return SpinerName + "_" + std::to_string(Index()); }
  bool IsSpining() const { return isSpining; }

  std::string SpinerName = "SlotReelSpinner";
  int RowCount = 0;

 protected:
  void OnDestroy() override;

  virtual void DoStartSpin();
  virtual bool SpinUpdate(float passTime, int callTimes);
  virtual Node* GetItemFromPool();

  /// Puts the cell away into the pool.
  void Release(const ReelCell& cell);
  float Along(const Node* cell) const { return cell->LocalPosition()[direction]; }

  float startSpeed = 0;
  float targetSpeed = 0;
  float acceleratTime = 0;
  float acceleratUseTime = 0;
  bool isSpining = false;
  float itemHeight = 0;

 private:
  int GetPerfectStopCount(float time) const;
  void BuilStopReelItem(int count);
  float StopSpinDistance(bool isStopHalf) const;
  void StopSpinReel(float distance, float time);
  LoopCondition SpinLoop() { return {this, &SlotReelSpinner::SpinUpdate}; }

  TEMPLATE_FIELDS(SlotReelSpinner, LoopScrollReel, SpinerName)
};

}  // namespace tindlewick
