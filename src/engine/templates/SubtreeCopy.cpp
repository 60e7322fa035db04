/*
 * Copies a subtree in two passes. CopyShape creates the nodes and components and notes each pair
 * in `copies_`; Make then copies the fields, when a reference into the subtree, even to a later
 * sibling, already has its counterpart.
 */
#include "engine/templates/SubtreeCopy.h"

#include "engine/templates/ComponentType.h"

namespace tindlewick {

Node* SubtreeCopy::Make(const Node& original, Node* parent) {
  SubtreeCopy copy;
  Node* const top = copy.CopyShape(original, parent);
  for (const auto& [from, to] : copy.components_) {
    for (const TemplateField& field : ComponentType::Of(*from)->fields) field.copy(*from, *to, copy);
  }
  return top;
}

Node* SubtreeCopy::CopyShape(const Node& original, Node* parent) {
  Node* const node = Node::Create(original.name, parent);
  static_cast<Placement&>(*node) = original;
  node->SetActive(original.IsActive());
  copies_[&original] = node;

  for (const auto& component : original.Components()) {
    const ComponentType* const type = ComponentType::Of(*component);
    // A component without a registered type is left out, and references to it keep pointing at the
    // original.
    if (!type) continue;
    Component* const copy = node->Attach(type->create());
    copy->SetEnabled(component->IsEnabled());
    copies_[component.get()] = copy;
    components_.emplace_back(component.get(), copy);
  }
  for (int i = 0; i < original.ChildCount(); ++i) CopyShape(*original.Child(i), node);
  return node;
}

Trackable* SubtreeCopy::Counterpart(Trackable* original) const {
  const auto found = copies_.find(original);
  // Null is never a key, so a null reference stays null.
  return found == copies_.end() ? original : found->second;
}

Binding SubtreeCopy::Rebind(Binding binding) const {
  Copy(binding.target, binding.target);
  // Only a node argument is a reference to turn; other arguments stay as they are.
  if (auto* node = std::any_cast<Handle<Node>>(&binding.argument)) Copy(*node, *node);
  return binding;
}

}  // namespace tindlewick
