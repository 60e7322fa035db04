/*
 * Fills a pay badge and picks its one-line or two-line look by measuring the name once it is set.
 * Show does the whole job and makes the badge visible, while UpdateBet changes the number alone
 * and leaves the look as it was.
 */
#include "scenes/game/UIPaytableModule.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/templates/Bindings.h"
#include "rulebook/rules/HandNames.h"

namespace tindlewick {
namespace {

/// Above this a name has wrapped.
constexpr float kOneLineHeight = 50;

}  // namespace

void UIPaytableModule::OnCreate() { RequireBindings(*this); }

void UIPaytableModule::Show(std::string_view displayName, std::int64_t coins, int colorID) {
  const auto& lowerCase = HandNames::namesLowerCase();
  const auto name = lowerCase.find(displayName);
  // A name without a lower-case form is shown as given.
  nameText->text = std::string(name == lowerCase.end() ? displayName : name->second);
  UpdateBet(coins);
  if (!colors.empty()) {
    // With five colours, index 7 is clamped to 4. The check for an empty list keeps size() - 1
    // from wrapping round.
    const Color color = colors[std::clamp<std::size_t>(colorID, 0, colors.size() - 1)];
    frameOneLine->color = color;
    frameTwoLines->color = color;
  }
  // Measured after the text is set, since the height depends on it. Exactly 50 still counts as one
  // line.
  const float height = nameText->PreferredHeight();
  Node* nameNode = nameText->GetNode();
  nameNode->SetSize({nameNode->Size().x, height});
  hasTwoLines = height > kOneLineHeight;
  frameOneLine->GetNode()->SetActive(!hasTwoLines);
  detailsOneLine->SetActive(!hasTwoLines);
  frameTwoLines->GetNode()->SetActive(hasTwoLines);
  detailsTwoLines->SetActive(hasTwoLines);
  GetNode()->SetActive(true);
}

void UIPaytableModule::UpdateBet(std::int64_t coins) { valueText->text = std::to_string(coins); }

void UIPaytableModule::Hide() { GetNode()->SetActive(false); }

}  // namespace tindlewick
