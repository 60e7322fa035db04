#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tindlewick {

/// A pay badge: a combination's name and its pay, framed in the colour of its paytable row. A name that wraps makes
/// the badge two lines high.
class UIPaytableModule : public Component {
 public:
  void Show(std::string_view displayName, std::int64_t coins, int colorID);
  void UpdateBet(std::int64_t coins);
  void Hide();

  Handle<Text> nameText;
  Handle<Text> valueText;
  Handle<Image> frameOneLine;
  Handle<Image> frameTwoLines;
  Handle<Node> detailsOneLine;
  Handle<Node> detailsTwoLines;
  /// By the paytable row's index; the last serves the rows beyond.
  std::vector<Color> colors;
  bool hasTwoLines = false;

 protected:
  void OnCreate() override;

  TEMPLATE_FIELDS(UIPaytableModule, Component, nameText, valueText, frameOneLine, frameTwoLines, detailsOneLine,
                  detailsTwoLines, colors)
};

}  // namespace tindlewick
