/*
 * Keeps the descriptions of component classes that templates work from, findable by name or by the
 * class of a living component. Register fills both indexes, the second pointing into the first,
 * and the lookups return null for what is not there.
 */
#include "engine/templates/ComponentType.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/templates/BoundEvent.h"

namespace tindlewick {
namespace {

struct Registry {
  // A map keeps its elements in place as it grows, so the pointers in byClass stay good.
  std::map<std::string, ComponentType, std::less<>> byName;
  std::unordered_map<std::type_index, const ComponentType*> byClass;
};

Registry& TheRegistry() {
  // Built on first use, so a registration may come from another file's static initialisation.
  static Registry registry;
  return registry;
}

template <class T>
const T* FindNamed(const std::vector<T>& members, std::string_view name) {
  const auto found = std::ranges::find(members, name, &T::name);
  return found == members.end() ? nullptr : &*found;
}

}  // namespace

void ComponentType::Register(ComponentType type) {
  const std::type_info& wanted = *type.type;
  const std::string name = type.name;
  // The name is copied beforehand because `type` is moved from here. Registering a class again
  // under its name keeps the first description; a different class under that name throws before
  // byClass is touched.
  const ComponentType& stored = TheRegistry().byName.try_emplace(name, std::move(type)).first->second;
  if (*stored.type != wanted) throw std::logic_error("two component classes are named " + name);
  TheRegistry().byClass[wanted] = &stored;
}

const ComponentType* ComponentType::Named(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
  const auto found = TheRegistry().byClass.find(typeid(component));
  return found == TheRegistry().byClass.end() ? nullptr : found->second;
}

const TemplateField* ComponentType::FindField(std::string_view fieldName) const { return FindNamed(fields, fieldName); }

const TemplateMethod* ComponentType::FindMethod(std::string_view methodName) const {
  return FindNamed(methods, methodName);
}

void Binding::Call(const std::any& eventArgument) const {
  // The template's own argument wins over the event's. With an empty target the call does nothing.
  if (target) method->call(*target, argument.has_value() ? argument : eventArgument);
}

}  // namespace tindlewick
