#pragma once

#include <memory>
#include <vector>

#include "rulebook/paytables/Paytable.h"
#include "scenes/game/UIPaytableModule.h"

namespace tindlewick {

/// The multi-hand table's paytable: a pay badge for each combination, in two columns either side of the hands, that
/// grow and move apart on a wide screen.
class GamePaytable : public Component {
 public:
  void Init(std::shared_ptr<const Paytable> table, int bet);
  void ShowPaytableModules();
  /// The pays of that bet; one outside 2 to 5 shows those of a single credit.
  void UpdateBet(int bet);

  const std::vector<Handle<UIPaytableModule>>& Modules() const { return paytableModules; }

  Handle<Node> badgeTemplate;
  Handle<Node> leftContainer;
  Handle<Node> rightContainer;
  Handle<Node> MainCanvas;

 private:
  std::vector<Handle<UIPaytableModule>> paytableModules;
  std::shared_ptr<const Paytable> paytable;
  /// Where the two columns rest before they move apart.
  Vec2 restingX_{0};
  bool placed_ = false;

  TEMPLATE_FIELDS(GamePaytable, Component, badgeTemplate, leftContainer, rightContainer, MainCanvas)
};

}  // namespace tindlewick
