/*
 * Builds a recycling grid on this component's node and turns pointer input into notifications. The
 * grid calls back into this class to create, move and relabel its cells, while each frame's input
 * drives one gesture at a time. A press inside the grid opens the gesture, movement, time or a
 * second touch settles its kind, and the primary release closes it. Nothing here moves or scales
 * the grid in answer to a gesture; the delegates' listeners do that.
 */
#include "slots/grid/DragFixCountGrid.h"

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "services/common/PCF.h"

namespace tindlewick {
namespace {

/// 1 + d ÷ 5 for a wheel turned away, 1 − |d| ÷ (|d| + 4) towards: 5 notches double, 4 halve.
float WheelFactor(float notches) {
  // The second form equals 4 ÷ (|d| + 4), so it stays above zero for a large turn, and no turn
  // gives 1.
  return notches > 0 ? 1 + notches / 5 : 1 - std::abs(notches) / (std::abs(notches) + 4);
}

}  // namespace

void DragFixCountGrid::OnStart() {
  _scrennWidthMiss = Engine::I().ScreenSize().x * kDragShare;
  const Vec2 size = GetNode()->Size();
  _activeSize = {size.y / 2, -size.y / 2, -size.x / 2, size.x / 2};
}

Vec3 DragFixCountGrid::rectLeftUpPos() const {
  const Vec2 size = GetNode()->Size();
  return {-size.x / 2, size.y / 2, 0};
}

void DragFixCountGrid::CreateGrid(Node* cellTemplate, int dataColumns, int dataRows, float cellWidth, float cellHeight,
                                  int startDataIndex, Vec3 startPos) {
  // The grid may be created before this component starts, and the node count depends on the area
  // set there.
  if (_activeSize == GridArea(0)) OnStart();
  nodePrefab = cellTemplate;
  dataHoriCount = dataColumns;
  dataVertCount = dataRows;
  nodeStartWidth = cellWidth;
  nodeStartHeight = cellHeight;
  grid = std::make_unique<SuperGird<ColorGridNode>>(this, dataColumns, dataRows);
  // The area and cell size fix the node count: a width of 400 with cells of 100 gives 5 columns,
  // if the data has that many.
  grid->SetGridData(_activeSize, cellWidth, cellHeight, startPos, startDataIndex);
  grid->CreateGridNodes();
  _gridIsCreated = true;
}

// The start sizes from CreateGrid stay, so a later DoScale still works from those and not from
// this width and height.
void DragFixCountGrid::UpdateGrid(Vec3 startPos, int startDataIndex, float width, float height) {
  if (grid) grid->RebuildGrid(startPos, startDataIndex, width, height);
}

void DragFixCountGrid::DoScale(float value) {
  // The value applies to the start size, not the present one: 1.5 and then 2 turn a width of 100
  // into 200, not 300.
  nowScale = value;
  if (grid) grid->DoScale(value, nodeStartWidth, nodeStartHeight);
}

Vec3 DragFixCountGrid::GetPosByDataIndex(int dataIndex) const {
  const ColorGridNode* node = grid ? grid->GetNodeByDataIndex(dataIndex) : nullptr;
  // This is a world position, whereas the click, long-touch and drag delegates pass values in the
  // node's local space.
  return node && node->obj ? Vec3(node->obj->WorldPosition(), 0) : Vec3(0);
}

void DragFixCountGrid::DoCreateNode(ColorGridNode& node) {
  if (!nodePrefab) return;
  Node* const cell = PCF::CreateObj(nodePrefab, GetNode(), true);
  // Init finds the text that ScaleText resizes, and the listener comes last to get a finished
  // cell.
  node.Init(cell);
  cell->SetSize(Vec2(node.width, node.height));
  node.ScaleText(nowScale);
  onGridNodeCreate(node);
}

void DragFixCountGrid::DoChangeDataIndex(ColorGridNode& node) {
  node.UpdateTouchObjPos();
  node.UpdateText();
  onGridNodeUpdateDataIndex(node);
}

void DragFixCountGrid::DoRebuildGird(ColorGridNode& node) {
  if (!node.obj) return;
  node.obj->SetSize(Vec2(node.width, node.height));
  node.obj->SetLocalPosition(Vec2(node.pos));
  node.ScaleText(nowScale);
  // Fires after scaling too, so listeners may hear an index that has not changed.
  onGridNodeUpdateDataIndex(node);
}

void DragFixCountGrid::OnWheel(Vec2 notches) { onScroll(WheelFactor(notches.y)); }

void DragFixCountGrid::OnUpdate() {
  const Input& input = Input::I();
  const Vec2 pointer = input.PrimaryPosition();
  if (input.Primary().wentDown && !_isWaitPointerUp) {
    // The grid's own cells count as the grid; anything above it keeps the press.
    const Node* const hit = Input::I().NodeAt(pointer);
    if (!hit || !hit->IsWithin(GetNode())) return;
    _isWaitPointerUp = true;
    _pointerStartPos = pointer;
    _pointerDownTime = Time::UnscaledNow();
    onGridOpreationStart(pointer);
    // A tap that began and ended within the frame is still a click.
    if (!input.Primary().wentUp) return;
  }
  if (!_isWaitPointerUp) return;

  const std::vector<Touch>& touches = input.Touches();
  switch (_opreationType) {
    case GridOpreationType::Drag: DoDrag(pointer); break;
    case GridOpreationType::LongTouch: DoLongTouch(pointer); break;
    case GridOpreationType::Scale:
      if (touches.size() >= 2 && (touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Moved)) {
        // The ratio is to the distance at the pinch's start, not the last frame's: 200 growing to
        // 300 gives 1.5.
        onScaleGrid(glm::distance(touches[0].position, touches[1].position) / _scaleStartDistance);
      }
      break;
    default:
      if (touches.size() >= 2) {
        _opreationType = GridOpreationType::Scale;
        _scaleStartDistance = glm::distance(touches[0].position, touches[1].position);
        return;
      }
      {
        const float moved = glm::distance(pointer, _pointerStartPos);
        const double held = Time::UnscaledNow() - _pointerDownTime;
        if (moved > _scrennWidthMiss) {
          if (const auto start = InView(pointer)) {
            // From here the start position is in local space, not screen space. DoDrag measures
            // from it, so the distance that triggered the drag is not passed on.
            _pointerStartPos = Vec2(*start);
            _opreationType = GridOpreationType::Drag;
          }
        }
        if (held > kLongTouchSeconds && moved < _scrennWidthMiss) _opreationType = GridOpreationType::LongTouch;
      }
  }
  if (input.Primary().wentUp) {
    if (_opreationType == GridOpreationType::None) {
      _opreationType = GridOpreationType::Click;
      DoClick(pointer);
    }
    Release(_opreationType);
  }
}

void DragFixCountGrid::Release(GridOpreationType type) {
  _isWaitPointerUp = false;
  // Listeners run before the type is reset but after the wait has ended.
  onGridOpretionOver(type);
  _opreationType = GridOpreationType::None;
}

std::optional<Vec3> DragFixCountGrid::InView(Vec2 screenPoint) const {
  return Vec3(GetNode()->ToLocal(screenPoint), 0);
}

void DragFixCountGrid::DoDrag(Vec2 pointer) {
  const auto point = InView(pointer);
  if (!point) return;
  const Vec2 step = Vec2(*point) - _pointerStartPos;
  _pointerStartPos = Vec2(*point);
  _nowSpeed.x = step.x;
  _nowSpeed.y = step.y;
  onGridDrag(Vec3(step, _nowSpeed.z));
}

void DragFixCountGrid::DoLongTouch(Vec2 pointer) {
  // The stored position changes only on a notification, so slow movement adds up until it reaches
  // the threshold.
  if (glm::distance(pointer, _pointerLastFrmaePos) < _scrennWidthMiss) return;
  _pointerLastFrmaePos = pointer;
  if (const auto point = InView(pointer)) onLongTochGrid(*point);
}

void DragFixCountGrid::DoClick(Vec2 pointer) {
  if (const auto point = InView(pointer)) onClickGrid(*point);
}

}  // namespace tindlewick
