#pragma once

#include <cmath>
#include <functional>
#include <optional>

#include <glm/vec4.hpp>

#include "slots/grid/GridNode.h"

namespace tindlewick {

/// Hears what a grid does with its nodes.
template <class T>
class ISupuerGridDataCtrl {
 public:
  virtual ~ISupuerGridDataCtrl() = default;
  virtual void DoCreateNode(T& node) = 0;
  virtual void DoChangeDataIndex(T& node) = 0;
  virtual void DoMoveNode(T& node) = 0;
  virtual bool NeedDrawGrid(T& node) = 0;
  virtual void DoRebuildGird(T& node) = 0;
};

/// The visible area of a grid: x top, y bottom, z left, w right, about the view's middle.
using GridArea = glm::vec4;

/// A grid of nodes over a much larger table of numbered data cells. Dragging moves whole columns and rows of nodes
/// from one side to the other, where they take the next data, so a fixed set of nodes shows data of any size. Data
/// cell (column c, row r) has the index r × columns + c; row 0 of the nodes is the top one, y runs upwards.
template <class T>
class SuperGird {
 public:
  using NodeMaker = std::function<std::unique_ptr<T>()>;

  SuperGird() = default;
  SuperGird(ISupuerGridDataCtrl<T>* dataCtrl, int dataColumns, int dataRows, NodeMaker maker = {})
      : _dataHoriNodeCount(dataColumns),
        _dataVertNodeCount(dataRows),
        _dataCtrl(dataCtrl),
        _nodeCreater(std::move(maker)) {}
  virtual ~SuperGird() = default;

  /// Enough nodes to cover the area whatever the offset: one more on each axis than fit it, and no more than the
  /// data has. Drops the nodes.
  void SetGridData(GridArea area, float width, float height, Vec3 startPos, int startDataIndex, NodeMaker maker = {}) {
    _activeSize = area;
    _gridNodeWidth = width;
    _gridNodeHeight = height;
    _horiNodeCount = Cover(area.w - area.z, width, _dataHoriNodeCount);
    _vertNodeCount = Cover(area.x - area.y, height, _dataVertNodeCount);
    _startPos = startPos;
    _startDataIndex = startDataIndex;
    if (maker) _nodeCreater = std::move(maker);
    _gridNodes.clear();
  }
  void SetGridData(int columns, int rows, float width, float height, Vec3 startPos, NodeMaker maker = {}) {
    _horiNodeCount = columns;
    _vertNodeCount = rows;
    _gridNodeWidth = width;
    _gridNodeHeight = height;
    _startPos = startPos;
    if (maker) _nodeCreater = std::move(maker);
    _gridNodes.clear();
  }

  /// A table without columns or without rows is no table: it has no nodes at all.
  void CreateGridNodes() {
    _gridNodes.clear();
    if (_horiNodeCount <= 0 || _vertNodeCount <= 0) return;
    _gridNodes.resize(static_cast<std::size_t>(std::max(_vertNodeCount, 0)));
    for (int row = 0; row < _vertNodeCount; ++row) {
      for (int column = 0; column < _horiNodeCount; ++column) {
        std::unique_ptr<T> node = _nodeCreater ? _nodeCreater() : std::make_unique<T>();
        node->horiPosIndex = column;
        node->vertPosIndex = row;
        node->width = _gridNodeWidth;
        node->height = _gridNodeHeight;
        node->pos = PlaceOf(column, row);
        node->dataIndex = _startDataIndex + column + row * _dataHoriNodeCount;
        if (_dataCtrl) _dataCtrl->DoCreateNode(*node);
        _gridNodes[row].push_back(std::move(node));
      }
    }
  }

  T* GetNodeByDataIndex(int dataIndex) const {
    for (const auto& row : _gridNodes) {
      for (const auto& node : row) {
        if (node->dataIndex == dataIndex) return node.get();
      }
    }
    return nullptr;
  }

  /// Moves every node by the distance, at most a cell and never past the edges of the data, and gives what it moved.
  Vec3 MoveGird(Vec3 distance) {
    if (!head()) return distance;
    const Vec3 move = GetCanMoveDistance(distance);
    ForEachNode([&](T& node) {
      node.pos += move;
      if (_dataCtrl) _dataCtrl->DoMoveNode(node);
    });
    if (move.x != 0 || move.y != 0) CheckAndChangePos(move);
    return move;
  }

  /// Left to right; none for a row out of range.
  std::optional<std::vector<T*>> GetHoriNodes(int row) const {
    if (row < 0 || row >= std::ssize(_gridNodes)) return std::nullopt;
    std::vector<T*> nodes;
    for (const auto& node : _gridNodes[row]) nodes.push_back(node.get());
    return nodes;
  }
  /// Top to bottom; none for a column out of range.
  std::optional<std::vector<T*>> GetVertNodes(int column) const {
    if (_gridNodes.empty() || column < 0 || column >= std::ssize(_gridNodes[0])) return std::nullopt;
    std::vector<T*> nodes;
    nodes.reserve(_gridNodes.size());
    for (const auto& row : _gridNodes) nodes.push_back(row[column].get());
    return nodes;
  }

  /// The node under a point of the visible area.
  virtual T* GetNodeByPos(Vec3 position) const {
    const T* head = this->head();
    if (!head || !IsVisible(position)) return nullptr;
    const int column = static_cast<int>(std::floor(std::abs(position.x - LeftOf(*head)) / _gridNodeWidth));
    const int row = static_cast<int>(std::floor(std::abs(position.y - TopOf(*head)) / _gridNodeHeight));
    return GetNode(column, row);
  }
  virtual T* GetNode(int column, int row) const {
    if (row < 0 || row >= std::ssize(_gridNodes) || column < 0 || column >= std::ssize(_gridNodes[row])) return nullptr;
    return _gridNodes[row][column].get();
  }
  /// The node at a point laid out from the start position, whether or not it is in view.
  virtual T* GetNodeByLocalPos(Vec3 position) const {
    const float left = _startPos.x - _gridNodeWidth / 2, top = _startPos.y + _gridNodeHeight / 2;
    if (position.x < left || position.x > _startPos.x + _gridNodeWidth * _horiNodeCount + _gridNodeWidth / 2 ||
        position.y > top || position.y < _startPos.y - _gridNodeHeight * _vertNodeCount - _gridNodeHeight / 2) {
      return nullptr;
    }
    return GetNode(static_cast<int>(std::floor((position.x - left) / _gridNodeWidth)),
                   static_cast<int>(std::floor(std::abs(position.y - top) / _gridNodeHeight)));
  }

  /// Sizes the cells to `scale` of their start size about the node in the middle of the view, which keeps its place.
  virtual void DoScale(float scale, float startWidth, float startHeight) {
    const T* centre = GetNodeByPos(Vec3(0));
    const T* head = this->head();
    if (!centre || !head) return;
    const float columns = std::abs(std::nearbyint((centre->pos.x - head->pos.x) / _gridNodeWidth));
    const float rows = std::abs(std::nearbyint((centre->pos.y - head->pos.y) / _gridNodeHeight));
    const Vec3 middle = centre->pos;
    _gridNodeWidth = scale * startWidth;
    _gridNodeHeight = scale * startHeight;
    _startPos.x = middle.x - columns * _gridNodeWidth;
    _startPos.y = middle.y + rows * _gridNodeHeight;
    SetRealStartPos();
    RebuildGrid(_startPos);
  }
  /// Closes a gap that scaling left at any side, with a column or row from the other side or by moving the start.
  virtual void SetRealStartPos() {
    const T* head = this->head();
    const T* tail = this->tail();
    if (!head || !tail) return;
    const int headIndex = head->dataIndex, tailIndex = tail->dataIndex;
    const float width = _gridNodeWidth, height = _gridNodeHeight;
    const float left = _activeSize.z, right = _activeSize.w, top = _activeSize.x, bottom = _activeSize.y;
    if (_startPos.x > left + width / 2) {
      if (DataColumn(headIndex) > 0) {
        DoChangeHori(_horiNodeCount - 1, 0);
        _startPos.x -= width;
      } else {
        _startPos.x = left + width / 2;
      }
    }
    if (_startPos.x + width * _horiNodeCount < right + width / 2) {
      if (DataColumn(tailIndex) < _dataHoriNodeCount - 1) {
        DoChangeHori(0, _horiNodeCount - 1);
        _startPos.x += width;
      } else {
        _startPos.x = right + width / 2 - width * _horiNodeCount;
      }
    }
    if (_startPos.y < top - height / 2) {
      if (DataRow(headIndex) > 0) {
        DoChangeVert(_vertNodeCount - 1, 0);
        _startPos.y += height;
      } else {
        _startPos.y = top - height / 2;
      }
    }
    if (_startPos.y - height * _vertNodeCount > bottom - height / 2) {
      if (DataRow(tailIndex) < _dataVertNodeCount - 1) {
        DoChangeVert(0, _vertNodeCount - 1);
        _startPos.y -= height;
      } else {
        _startPos.y = bottom - height / 2 + height * _vertNodeCount;
      }
    }
  }
  /// Lays the nodes out again from the start position; their data stays.
  virtual void RebuildGrid(Vec3 startPos) {
    if (_gridNodes.empty()) return;
    _startPos = startPos;
    ForEachPlace([&](T& node, int column, int row) {
      node.width = _gridNodeWidth;
      node.height = _gridNodeHeight;
      node.horiPosIndex = column;
      node.vertPosIndex = row;
      node.pos = PlaceOf(column, row);
      if (_dataCtrl) _dataCtrl->DoRebuildGird(node);
    });
  }
  /// The same, giving the nodes the data from `startDataIndex` on.
  virtual void RebuildGrid(Vec3 startPos, int startDataIndex, float width, float height) {
    if (_gridNodes.empty()) return;
    _gridNodeWidth = width;
    _gridNodeHeight = height;
    _startDataIndex = startDataIndex;
    ForEachPlace(
        [&](T& node, int column, int row) { node.dataIndex = startDataIndex + column + row * _dataHoriNodeCount; });
    RebuildGrid(startPos);
  }
  /// Calls `outline` with the corners of every node that the data wants drawn.
  virtual void DrawGrid(const std::function<void(const std::array<Vec3, 5>&)>& outline) {
    if (_gridNodes.empty() || !_dataCtrl || !outline) return;
    ForEachNode([&](T& node) {
      if (!_dataCtrl->NeedDrawGrid(node)) return;
      node.UpdateBunods();
      outline({node.leup, node.reup, node.redow, node.ledow, node.leup});
    });
  }

  int vertiCount() const { return _vertNodeCount; }
  int horiCount() const { return _horiNodeCount; }
  float gridNodeWidth() const { return _gridNodeWidth; }
  float gridNodeHeight() const { return _gridNodeHeight; }
  Vec3 startPos() const { return _startPos; }
  /// Node (0, 0) and node (last row, last column); null without nodes.
  T* head() const { return GetNode(0, 0); }
  T* tail() const { return _gridNodes.empty() ? nullptr : GetNode(_horiNodeCount - 1, _vertNodeCount - 1); }

 private:
  static int Cover(float length, float cell, int dataCount) {
    const int needed = cell > 0 ? static_cast<int>(std::ceil(length / cell)) + 1 : 0;
    return std::max(0, std::min(needed, dataCount));
  }
  Vec3 PlaceOf(int column, int row) const {
    return {_startPos.x + column * _gridNodeWidth, _startPos.y - row * _gridNodeHeight, _startPos.z};
  }
  /// Data without columns counts as one column, so that nodes laid out over it never divide by zero.
  int DataColumn(int dataIndex) const { return dataIndex % std::max(_dataHoriNodeCount, 1); }
  int DataRow(int dataIndex) const { return dataIndex / std::max(_dataHoriNodeCount, 1); }
  float LeftOf(const T& node) const { return node.pos.x - _gridNodeWidth / 2; }
  float RightOf(const T& node) const { return node.pos.x + _gridNodeWidth / 2; }
  float TopOf(const T& node) const { return node.pos.y + _gridNodeHeight / 2; }
  float BottomOf(const T& node) const { return node.pos.y - _gridNodeHeight / 2; }
  bool IsVisible(Vec3 p) const {
    return p.x >= _activeSize.z && p.x <= _activeSize.w && p.y >= _activeSize.y && p.y <= _activeSize.x;
  }

  Vec3 GetCanMoveDistance(Vec3 distance) const {
    const T& head = *this->head();
    const T& tail = *this->tail();
    Vec3 move = distance;
    move.x = std::clamp(move.x, -_gridNodeWidth, _gridNodeWidth);
    move.y = std::clamp(move.y, -_gridNodeHeight, _gridNodeHeight);
    if (DataColumn(head.dataIndex) == 0) move.x = std::min(move.x, _activeSize.z - LeftOf(head));
    if (DataColumn(tail.dataIndex) == _dataHoriNodeCount - 1 && move.x < 0) {
      move.x = std::max(move.x, _activeSize.w - RightOf(tail));
    }
    if (DataRow(head.dataIndex) == 0 && move.y < 0) move.y = std::max(move.y, _activeSize.x - TopOf(head));
    if (DataRow(tail.dataIndex) == _dataVertNodeCount - 1 && move.y > 0) {
      move.y = std::min(move.y, _activeSize.y - BottomOf(tail));
    }
    return move;
  }

  void CheckAndChangePos(Vec3 move) {
    const T& head = *this->head();
    const T& tail = *this->tail();
    if (DataColumn(head.dataIndex) > 0 && move.x > 0 && LeftOf(head) > _activeSize.z) {
      DoChangeHori(_horiNodeCount - 1, 0);
    } else if (DataColumn(tail.dataIndex) < _dataHoriNodeCount - 1 && move.x < 0 && RightOf(tail) < _activeSize.w) {
      DoChangeHori(0, _horiNodeCount - 1);
    }
    const T& top = *this->head();
    const T& bottom = *this->tail();
    if (DataRow(top.dataIndex) > 0 && move.y < 0 && TopOf(top) < _activeSize.x) {
      DoChangeVert(_vertNodeCount - 1, 0);
    } else if (DataRow(bottom.dataIndex) < _dataVertNodeCount - 1 && move.y > 0 && BottomOf(bottom) > _activeSize.y) {
      DoChangeVert(0, _vertNodeCount - 1);
    }
  }

  /// Takes a column from one side to the other, `to` being 0 or the last.
  void DoChangeHori(int from, int to) {
    if (_horiNodeCount < 2) return;
    const bool toFront = to == 0;
    const float sign = toFront ? -1.0f : 1.0f;
    const float x = (toFront ? head() : tail())->pos.x + sign * _gridNodeWidth;
    for (auto& row : _gridNodes) {
      const int neighbour = row[to]->dataIndex;
      std::unique_ptr<T> node = std::move(row[from]);
      row.erase(row.begin() + from);
      row.insert(row.begin() + to, std::move(node));
      T& moved = *row[to];
      moved.dataIndex = neighbour + static_cast<int>(sign);
      moved.pos.x = x;
      if (_dataCtrl) _dataCtrl->DoChangeDataIndex(moved);
    }
    Renumber();
  }
  /// Takes a row from one side to the other, `to` being 0 or the last.
  void DoChangeVert(int from, int to) {
    if (_vertNodeCount < 2) return;
    const bool toTop = to == 0;
    const float sign = toTop ? 1.0f : -1.0f;
    const float y = (toTop ? head() : tail())->pos.y + sign * _gridNodeHeight;
    std::vector<int> neighbours;
    for (const auto& node : _gridNodes[to]) neighbours.push_back(node->dataIndex);
    auto row = std::move(_gridNodes[from]);
    _gridNodes.erase(_gridNodes.begin() + from);
    _gridNodes.insert(_gridNodes.begin() + to, std::move(row));
    for (int column = 0; column < std::ssize(_gridNodes[to]); ++column) {
      T& moved = *_gridNodes[to][column];
      moved.pos.y = y;
      moved.dataIndex = neighbours[column] - static_cast<int>(sign) * _dataHoriNodeCount;
      if (_dataCtrl) _dataCtrl->DoChangeDataIndex(moved);
    }
    Renumber();
  }
  void Renumber() {
    ForEachPlace([](T& node, int column, int row) {
      node.horiPosIndex = column;
      node.vertPosIndex = row;
    });
  }

  template <class Visit>
  void ForEachNode(Visit visit) {
    for (auto& row : _gridNodes) {
      for (auto& node : row) visit(*node);
    }
  }
  template <class Visit>
  void ForEachPlace(Visit visit) {
    for (int row = 0; row < std::ssize(_gridNodes); ++row) {
      for (int column = 0; column < std::ssize(_gridNodes[row]); ++column) visit(*_gridNodes[row][column], column, row);
    }
  }

  float _gridNodeWidth = 0, _gridNodeHeight = 0;
  int _horiNodeCount = 0, _vertNodeCount = 0;
  int _dataHoriNodeCount = 1, _dataVertNodeCount = 1;
  Vec3 _startPos{0};
  int _startDataIndex = 0;
  GridArea _activeSize{0};
  std::vector<std::vector<std::unique_ptr<T>>> _gridNodes;
  ISupuerGridDataCtrl<T>* _dataCtrl = nullptr;
  NodeMaker _nodeCreater;
};

}  // namespace tindlewick
