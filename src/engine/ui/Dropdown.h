#pragma once

#include "engine/templates/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace tindlewick {

class Text;

/// A choice among texts. A tap opens a list of them above the screen; a tap on one, or anywhere else, closes it.
class Dropdown : public Selectable {
 public:
  int Value() const { return value; }
  /// Raises `onValueChanged` when the choice changes.
  void SetValue(int index);

  void OnPointerClick(const PointerEvent& event) override;
  void Arrange() override;

  std::vector<std::string> options;
  /// Shows the chosen option.
  Handle<Text> caption;
  /// The inactive template of the open list. Its first child, a button with a text, is copied for each option.
  Handle<Node> list;
  BoundEvent<int> onValueChanged;

 protected:
  void OnDisable() override;

 private:
  void Open();
  void Close();

  int value = 0;
  Handle<Node> open_;

  TEMPLATE_FIELDS(Dropdown, Selectable, value, options, caption, list, onValueChanged)
};

}  // namespace tindlewick
