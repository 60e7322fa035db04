/*
 * Finds the labels and icons once, keeps handles to them and passes each change on to the whole
 * list. The setters collect before they write, so they also work when called ahead of OnCreate.
 * The static forms look up the control on the given node and forward to it.
 */
#include "widgets/controls/IconValueCtrl.h"

namespace tindlewick {
namespace {

// Fills only an empty list, so one that the template gave wins over the search by name.
template <class T>
void CollectNamed(const Node& root, std::string_view name, std::vector<Handle<T>>& list) {
  if (!list.empty()) return;
  for (T* part : root.GetAllInChildren<T>(true)) {
    if (part->GetNode()->name == name) list.push_back(part);
  }
}

template <class T>
void SetAllActive(const std::vector<Handle<T>>& list, bool isActive) {
  for (T* part : list) {
    // A handle in the list may have lost its target since the search.
    if (part) part->GetNode()->SetActive(isActive);
  }
}

}  // namespace

void IconValueCtrl::SetValue(const std::string& value) {
  Collect();
  for (Text* label : _valueTexts) {
    if (label) label->text = value;
  }
}

void IconValueCtrl::SetActiveValue(bool isActive) {
  Collect();
  SetAllActive(_valueTexts, isActive);
}

void IconValueCtrl::SetIcon(const Sprite& sprite) {
  Collect();
  for (Image* icon : _iconImages) {
    if (!icon) continue;
    icon->sprite = sprite;
    icon->SetNativeSize();
  }
}

void IconValueCtrl::SetActiveIcon(bool isActive) {
  Collect();
  SetAllActive(_iconImages, isActive);
}

void IconValueCtrl::SetValue(const Node* button, const std::string& value) {
  if (IconValueCtrl* control = On(button)) control->SetValue(value);
}

void IconValueCtrl::SetActiveValue(const Node* button, bool isActive) {
  if (IconValueCtrl* control = On(button)) control->SetActiveValue(isActive);
}

void IconValueCtrl::SetIcon(const Node* button, const Sprite& sprite) {
  if (IconValueCtrl* control = On(button)) control->SetIcon(sprite);
}

void IconValueCtrl::SetActiveIcon(const Node* button, bool isActive) {
  if (IconValueCtrl* control = On(button)) control->SetActiveIcon(isActive);
}

void IconValueCtrl::Collect() {
  // Set even when nothing was found, so the tree is searched once at most, and parts added or
  // renamed later are not picked up.
  if (std::exchange(_isInit, true)) return;
  CollectNamed(*GetNode(), "Value", _valueTexts);
  CollectNamed(*GetNode(), "Icon", _iconImages);
}

}  // namespace tindlewick
