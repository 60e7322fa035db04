/*
 * Checks that a component's template references are filled in, using the fields listed in its
 * ComponentType, and throws when one is empty.
 */
#include "engine/templates/Bindings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"
#include "engine/templates/ComponentType.h"
#include "helpers/Describe.h"

namespace tindlewick {

void RequireBindings(const Component& component, std::initializer_list<std::string_view> optional) {
  const ComponentType* const type = ComponentType::Of(component);
  const std::string className = PlainTypeName(typeid(component));
  if (!type) throw std::logic_error(className + " is not a registered component");
  for (const std::string_view name : optional) {
    // Plain fields have no isUnbound, so naming one as optional, or misspelling a name, throws
    // even if all the references are bound.
    const TemplateField* const field = type->FindField(name);
    if (!field || !field->isUnbound) throw std::logic_error(className + " has no reference named " + std::string(name));
  }
  // Collects all the empty references before throwing, so one message names them together, as in
  // "left, right".
  std::string missing;
  for (const TemplateField& field : type->fields) {
    if (!field.isUnbound || std::ranges::find(optional, field.name) != optional.end()) continue;
    if (field.isUnbound(component)) missing.append(missing.empty() ? "" : ", ").append(field.name);
  }
  if (missing.empty()) return;
  const Node* const node = component.GetNode();
  throw std::runtime_error((node ? node->Path() : "a node") + ": " + className + " is not given " + missing);
}

}  // namespace tindlewick
