/*
 * Turns the members that a component class describes into the tables that templates work with.
 * RegisterComponents builds a ComponentType per class through TypeOf, and AddMembers walks from
 * the class up through its described bases, adding an entry for each public field and method. The
 * entries hold lambdas that cast a Component down to the class without a check, so they may be
 * used only on a component of that class.
 */
#pragma once

#include <utility>

#include "engine/draw/Sprite.h"
#include "engine/templates/ComponentType.h"
#include "engine/templates/FieldReader.h"
#include "engine/templates/SubtreeCopy.h"
#include "helpers/Describe.h"

// Include this only where a library lists its components.
namespace tindlewick {
namespace registration {

/// How the argument of a bound method is kept: a node by handle, anything else by value.
template <class Parameter>
using Kept = std::conditional_t<std::is_same_v<Parameter, Node*>, Handle<Node>, std::decay_t<Parameter>>;

// Reading an argument for a method without parameters throws, so the call ignores its std::any.
template <class Class, auto method, class R, class Owner>
TemplateMethod Method(std::string_view name, R (Owner::*)()) {
  return {name, &typeid(void), [](const FieldReader& reader) -> std::any { reader.Fail("wanted: no argument"); },
          [](Component& target, const std::any&) { (static_cast<Class&>(target).*method)(); }};
}

// The std::any must hold exactly `Kept<Parameter>`, or the any_cast in the call throws. A `const
// std::string&` parameter is kept as a std::string, and a `Node*` as a Handle<Node> that converts
// back to a pointer at the call.
template <class Class, auto method, class R, class Owner, class Parameter>
TemplateMethod Method(std::string_view name, R (Owner::*)(Parameter)) {
  using Argument = Kept<Parameter>;
  return {name, &typeid(Argument), [](const FieldReader& reader) { return std::any(reader.As<Argument>()); },
          [](Component& target, const std::any& argument) {
            (static_cast<Class&>(target).*method)(std::any_cast<const Argument&>(argument));
          }};
}

template <class T>
constexpr bool kIsHandle = false;
template <class T>
constexpr bool kIsHandle<Handle<T>> = true;

template <class Class, auto field>
TemplateField Field(std::string_view name) {
  using Value = std::remove_cvref_t<decltype(std::declval<Class&>().*field)>;
  bool (*isUnbound)(const Component&) = nullptr;
  // Only a handle can be unbound; for any other field the pointer stays null.
  if constexpr (kIsHandle<Value>) {
    isUnbound = [](const Component& target) { return (static_cast<const Class&>(target).*field).Get() == nullptr; };
  }
  return {name, [](Component& target, const FieldReader& reader) { reader.Read(static_cast<Class&>(target).*field); },
          [](const Component& from, Component& to, const SubtreeCopy& copy) {
            copy.Copy(static_cast<const Class&>(from).*field, static_cast<Class&>(to).*field);
          },
          isUnbound};
}

template <class Class>
void AddMembers(ComponentType& type) {
  if constexpr (!std::is_void_v<Class>) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<Class, mod_public>>(
        [&]<class Member>(Member) { type.fields.push_back(Field<Class, Member::pointer>(Member::name)); });
    boost::mp11::mp_for_each<describe_members<Class, mod_public | mod_function>>([&]<class Member>(Member) {
      type.methods.push_back(Method<Class, Member::pointer>(Member::name, Member::pointer));
    });
    // The lists above leave out inherited members, so those come in through this recursion, which
    // ends at a base whose `Described` is void. A class's own members thus precede those of its
    // bases.
    AddMembers<typename Class::DescribedBase::Described>(type);
  }
}

template <class Class>
ComponentType TypeOf() {
  ComponentType type{PlainTypeName(typeid(Class)), &typeid(Class),
                     []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new Class); }};
  AddMembers<typename Class::Described>(type);
  return type;
}

}  // namespace registration

/// Lets templates use these component classes, each under its own name.
template <std::derived_from<Component>... Classes>
void RegisterComponents() {
  (ComponentType::Register(registration::TypeOf<Classes>()), ...);
}

}  // namespace tindlewick
