#pragma once

#include "engine/ui/Text.h"
#include "rulebook/paytables/Paytable.h"

namespace tindlewick {

/// One row of a paytable: the combination's name and its pays for 1 to 5 credits, with a highlight shaped for the
/// top, the middle or the bottom of the table.
class UIPaytableRow : public Component {
 public:
  void Setup(const PaytableRow& row, bool isBottom, bool isTop);
  void ShowMarker();
  void HideMarker();
  void FadeOut() { SetOpacity(0.5f); }
  void FadeIn() { SetOpacity(1); }
  bool IsFaded() const;

  Handle<Text> column1;
  Handle<Text> column2;
  Handle<Text> column3;
  Handle<Text> column4;
  Handle<Text> column5;
  Handle<Text> column6;
  /// Of a middle row, of the bottom row, of the top row.
  Handle<Node> marker;
  Handle<Node> marker2;
  Handle<Node> marker3;
  bool isBottomRow = false;
  bool isTopRow = false;

 private:
  void SetOpacity(float alpha);

  TEMPLATE_FIELDS(UIPaytableRow, Component, column1, column2, column3, column4, column5, column6, marker, marker2,
                  marker3)
};

}  // namespace tindlewick
