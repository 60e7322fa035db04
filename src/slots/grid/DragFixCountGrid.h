#pragma once

#include "engine/input/PointerHandlers.h"
#include "helpers/Describe.h"
#include "slots/grid/SuperGird.h"

namespace tindlewick {

BOOST_DEFINE_ENUM_CLASS(GridOpreationType, None, Scale, LongTouch, Click, Drag)

/// Hosts a recycling grid on its node, which must take taps: each grid node shows a copy of the cell template, and
/// pointer and touch input become click, long-touch, drag, pinch and wheel notifications. The owner moves the grid
/// (MoveGird) and scales it (DoScale) in answer.
class DragFixCountGrid : public Component, public ISupuerGridDataCtrl<ColorGridNode>, public WheelHandler {
 public:
  static constexpr float kLongTouchSeconds = 0.3f;
  /// Of the screen's width, the movement that makes a press a drag.
  static constexpr float kDragShare = 0.01f;

  void CreateGrid(Node* cellTemplate, int dataColumns, int dataRows, float cellWidth, float cellHeight,
                  int startDataIndex, Vec3 startPos);
  void UpdateGrid(Vec3 startPos, int startDataIndex, float width, float height);
  void DoScale(float value);
  void SetGridShowMinNodeWidth(float width) { _gridShowMinNodeWidth = width; }
  ColorGridNode* GetNodeByPos(Vec3 position) const { return grid ? grid->GetNodeByPos(position) : nullptr; }
  /// Zero when no node shows it.
  Vec3 GetPosByDataIndex(int dataIndex) const;

  bool gridIsCreated() const { return _gridIsCreated; }
  /// Top, bottom, left, right.
  GridArea activeSize() const { return _activeSize; }
  Vec3 rectLeftUpPos() const;

  void DoCreateNode(ColorGridNode& node) override;
  void DoChangeDataIndex(ColorGridNode& node) override;
  void DoMoveNode(ColorGridNode& node) override { node.UpdateTouchObjPos(); }
  bool NeedDrawGrid(ColorGridNode&) override { return true; }
  void DoRebuildGird(ColorGridNode& node) override;
  /// A notch away makes the cells 1.2 times larger, a notch back 1.25 times smaller.
  void OnWheel(Vec2 notches) override;

  std::unique_ptr<SuperGird<ColorGridNode>> grid;
  float nowScale = 1;
  Delegate<void(Vec2)> onGridOpreationStart;
  Delegate<void(ColorGridNode&)> onGridNodeCreate;
  Delegate<void(ColorGridNode&)> onGridNodeUpdateDataIndex;
  Delegate<void(Vec3)> onGridDrag;
  Delegate<void(Vec3)> onClickGrid;
  Delegate<void(Vec3)> onLongTochGrid;
  Delegate<void(float)> onScaleGrid;
  Delegate<void(float)> onScroll;
  Delegate<void(GridOpreationType)> onGridOpretionOver;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// Null when the point cannot be taken into the view.
  std::optional<Vec3> InView(Vec2 screenPoint) const;
  void DoDrag(Vec2 pointer);
  void DoLongTouch(Vec2 pointer);
  void DoClick(Vec2 pointer);
  void Release(GridOpreationType type);

  bool _gridIsCreated = false;
  GridArea _activeSize{0};
  GridOpreationType _opreationType = GridOpreationType::None;
  Handle<Node> nodePrefab;
  int dataHoriCount = 0, dataVertCount = 0;
  float nodeStartWidth = 0, nodeStartHeight = 0;
  Vec3 _nowSpeed{0};
  Vec2 _pointerStartPos{0};
  Vec2 _pointerLastFrmaePos{0};
  bool _isWaitPointerUp = false;
  double _pointerDownTime = 0;
  float _scaleStartDistance = 0;
  float _scrennWidthMiss = 0;
  float _gridShowMinNodeWidth = 0;

  TEMPLATE_FIELDS(DragFixCountGrid, Component)
};

}  // namespace tindlewick
