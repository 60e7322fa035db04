/*
 * Opens a list of options on a click and takes the chosen one as `value`. Open builds the list
 * anew under a node of its own; Close, reached by a choice, a click beside the list or OnDisable,
 * destroys that node.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Text.h"

namespace tindlewick {
namespace {

constexpr int kListLayer = 1000;
constexpr float kBeyondAnyScreen = 100'000;

Button* AddPlainButton(Node& node) {
  auto* const button = node.Add<Button>();
  button->pressedColor = kWhite;
  button->pressedOffset = Vec2(0);
  return button;
}

}  // namespace

void Dropdown::SetValue(int index) {
  // Without options the upper bound is held at 0, so any index becomes 0 and Arrange shows an
  // empty caption.
  index = std::clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
  if (std::exchange(value, index) != index) onValueChanged(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (interactable && !open_) Open();
}

void Dropdown::Arrange() {
  const bool isChosen = value >= 0 && value < std::ssize(options);
  if (caption) caption->text = isChosen ? std::string_view(options[value]) : "";
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

void Dropdown::Open() {
  open_ = Node::Create("Open", GetNode());
  open_->SetSize(GetNode()->Size());
  open_->Add<Lift>()->layer = kListLayer;

  Node* const outside = Node::Create("Outside", open_);
  outside->SetSize(Vec2(kBeyondAnyScreen));
  AddPlainButton(*outside)->onClick.Add(this, &Dropdown::Close);

  Node* const shown = list->Instantiate(open_);
  for (int index = 0; index < std::ssize(options); ++index) {
    // The first child is the pattern for each item, so it has to stay until the loop is done and
    // is removed afterwards.
    Node* const item = shown->Child(0)->Instantiate(shown);
    item->name = options[index];
    item->GetInChildren<Text>()->text = options[index];
    item->Require<Button>()->onClick.Add(this, [this, index] {
      Close();
      SetValue(index);
    });
  }
  shown->Child(0)->DestroyNow();
  shown->SetActive(true);
}

void Dropdown::Close() {
  if (open_) open_->Destroy();
}

}  // namespace tindlewick
