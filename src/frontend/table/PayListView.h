#pragma once

#include "engine/scene/Node.h"
#include "rulebook/paytables/Paytable.h"

namespace tindlewick {

/// The five-column paytable of the single-hand table and of the pays popup: a "PayListOutBox" of Styles/Table.xml.
class PayListView {
 public:
  PayListView() = default;
  /// Makes a row for each of the paytable's; the rows share the list's height.
  PayListView(const Node* payListOutBox, const Paytable& paytable);

  void SetFontSize(float size) const;
  /// From 1.
  void HighlightColumn(int credits) const;
  /// No row for a hand that pays nothing.
  void HighlightRow(const CardCombination& combination) const;
  /// The five areas that lie over the columns.
  std::vector<Node*> Columns() const { return heightLightPos->Children(); }

 private:
  Handle<Node> payOutItem;
  Handle<Node> payOutLists;
  Handle<Node> heightLight;
  Handle<Node> heightLightPos;
  Handle<Node> winTipHightLight;
};

}  // namespace tindlewick
