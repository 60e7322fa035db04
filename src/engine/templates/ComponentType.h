#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tindlewick {

class Component;
class FieldReader;
class SubtreeCopy;

struct TemplateField {
  std::string_view name;
  void (*read)(Component&, const FieldReader&);
  void (*copy)(const Component& from, Component& to, const SubtreeCopy&);
  /// For a reference to a node or a component: whether it is empty. Null for any other field.
  bool (*isUnbound)(const Component&) = nullptr;
};

struct TemplateMethod {
  std::string_view name;
  /// `void` for a method without a parameter.
  const std::type_info* parameter;
  std::any (*readArgument)(const FieldReader&);
  void (*call)(Component&, const std::any& argument);
};

/// What templates know of a component class. Made by RegisterComponents (templates/Register.h).
struct ComponentType {
  static void Register(ComponentType type);
  /// Null for a class that was not registered. Such a component cannot stand in a template and is left out of copies.
  static const ComponentType* Named(std::string_view name);
  static const ComponentType* Of(const Component& component);

  const TemplateField* FindField(std::string_view fieldName) const;
  const TemplateMethod* FindMethod(std::string_view methodName) const;

  std::string name;
  const std::type_info* type;
  std::unique_ptr<Component> (*create)();
  std::vector<TemplateField> fields;
  std::vector<TemplateMethod> methods;
};

}  // namespace tindlewick
