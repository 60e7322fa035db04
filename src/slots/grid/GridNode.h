#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tindlewick {

/// One cell of a recycling grid, in the view's space with y upwards.
struct GridNode {
  virtual ~GridNode() = default;

  /// The corners from `pos` and the size.
  void UpdateBunods() {
    const Vec3 half(width / 2, height / 2, 0);
    leup = pos + Vec3(-half.x, half.y, 0);
    reup = pos + Vec3(half.x, half.y, 0);
    ledow = pos + Vec3(-half.x, -half.y, 0);
    redow = pos + Vec3(half.x, -half.y, 0);
  }

  /// The middle of the cell.
  Vec3 pos{0};
  int horiPosIndex = 0;
  int vertPosIndex = 0;
  int dataIndex = 0;
  float width = 0;
  float height = 0;
  Vec3 leup{0}, reup{0}, ledow{0}, redow{0};
};

/// A grid cell bound to a node that shows its data index in the text of its first child.
struct ColorGridNode : GridNode {
  void Init(Node* cell);
  void UpdateTouchObjPos() const;
  void UpdateText() const { SetText(std::to_string(dataIndex)); }
  void SetText(const std::string& shown) const;
  /// The font is half the cell's width, whatever the scale.
  void ScaleText(float scale) const;
  void SetColor(Color color) const;
  void ShowHiddenText(bool isShow) const;
  void ShowHiddenBox(bool isShow) const;

  Handle<Node> obj;
  Handle<Text> text;
  Handle<Image> image;
  std::shared_ptr<Material> _boxMaterial;
  float _textStartSize = 0;
};

/// Small link records of the same family.
template <class T>
struct TreeNode {
  TreeNode() = default;
  explicit TreeNode(T data, TreeNode* parentNode = nullptr) : nodeData(std::move(data)), parent(parentNode) {}

  T nodeData{};
  TreeNode* parent = nullptr;
  std::vector<TreeNode*> childs;
};

template <class T>
struct JointNode {
  JointNode() = default;
  explicit JointNode(T data) : nodeData(std::move(data)) {}

  std::vector<JointNode*> up;
  T nodeData{};
  std::vector<JointNode*> down;
};

}  // namespace tindlewick
