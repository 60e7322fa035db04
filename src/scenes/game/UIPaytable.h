#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rulebook/paytables/Paytable.h"
#include "scenes/game/UIPaytableRow.h"

namespace tindlewick {

class GameCore;
class GameCoreMulti;

/// A machine's paytable as a table of rows, with the highlight of the winning row, the fading of the trainer's
/// verdict and five column buttons that choose the bet. The single-hand table shows it, and so does the multi-hand
/// table's pays popup.
class UIPaytable : public Component {
 public:
  /// Builds the rows anew, in place of any that an earlier call built.
  void Setup(std::shared_ptr<const Paytable> table);
  /// By the combination's class name.
  void HighlightRow(std::string_view combinationID);
  void HideHighlight();
  /// Fades every other row and the frames; null for a combination without a row, which fades every row.
  UIPaytableRow* FadeRowForTrainerFeedback(std::string_view combinationID);
  void FadeAllIn();
  void ActivateButtons() { SetButtons(true); }
  void DeactivateButtons() { SetButtons(false); }

  void PaytableColumn1Pressed() { ColumnPressed(1); }
  void PaytableColumn2Pressed() { ColumnPressed(2); }
  void PaytableColumn3Pressed() { ColumnPressed(3); }
  void PaytableColumn4Pressed() { ColumnPressed(4); }
  void PaytableColumn5Pressed() { ColumnPressed(5); }

  const std::map<std::string, Handle<UIPaytableRow>, std::less<>>& Rows() const { return rows; }

  /// Of 9, 10, 11, 12 and 13 rows, and of 15, which serves every other length.
  Handle<Node> rowTemplate9;
  Handle<Node> rowTemplate10;
  Handle<Node> rowTemplate11;
  Handle<Node> rowTemplate12;
  Handle<Node> rowTemplate13;
  Handle<Node> rowTemplate15;
  Handle<Node> rowHolder;
  Handle<Button> tableButton1;
  Handle<Button> tableButton2;
  Handle<Button> tableButton3;
  Handle<Button> tableButton4;
  Handle<Button> tableButton5;
  Handle<Image> frame1;
  Handle<Image> frame2;
  Handle<Image> frame3;
  Color fadeInFrameColor;
  Color fadeOutFrameColor;
  float paytableOffsetX = -6;
  float paytableOffsetY = 0;
  float rowHeight = 0;

 private:
  void SetButtons(bool enabled);
  void ColumnPressed(int bet);
  void TintFrames(Color color);

  std::map<std::string, Handle<UIPaytableRow>, std::less<>> rows;
  std::shared_ptr<const Paytable> paytable;
  Handle<GameCore> gameCore;
  Handle<GameCoreMulti> gameCoreMulti;

  TEMPLATE_FIELDS(UIPaytable, Component, rowTemplate9, rowTemplate10, rowTemplate11, rowTemplate12, rowTemplate13,
                  rowTemplate15, rowHolder, tableButton1, tableButton2, tableButton3, tableButton4, tableButton5,
                  frame1, frame2, frame3, fadeInFrameColor, fadeOutFrameColor, paytableOffsetX, PaytableColumn1Pressed,
                  PaytableColumn2Pressed, PaytableColumn3Pressed, PaytableColumn4Pressed, PaytableColumn5Pressed)
};

}  // namespace tindlewick
