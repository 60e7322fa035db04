#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

/// Members and enumerators by name. A type is described once, beside its definition (52 names at most):
///
///   struct Pack { std::string Name; int Coins = 0; };
///   BOOST_DESCRIBE_STRUCT(Pack, (), (Name, Coins))
///
///   enum class Speed { Slow, Fast };
///   BOOST_DESCRIBE_ENUM(Speed, Slow, Fast)
namespace tindlewick {

template <class T>
concept DescribedClass = boost::describe::has_describe_members<T>::value;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

/// The full name of a type, as the source spells it.
std::string TypeName(const std::type_info& type);
/// A class's name without its namespaces.
std::string PlainTypeName(const std::type_info& type);

/// Calls `visit(name, enumerator)` in the order of the description.
template <DescribedEnum E, class Visit>
constexpr void ForEachEnumerator(Visit&& visit) {
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
      [&](auto enumerator) { visit(std::string_view(enumerator.name), E(enumerator.value)); });
}

/// The enumerator's name, or its number when no description names it.
template <class E>
  requires std::is_enum_v<E>
std::string EnumName(E value) {
  std::string_view found;
  if constexpr (DescribedEnum<E>) {
    ForEachEnumerator<E>([&](std::string_view name, E enumerator) {
      if (found.empty() && enumerator == value) found = name;
    });
  }
  return found.empty() ? std::to_string(static_cast<std::underlying_type_t<E>>(value)) : std::string(found);
}

/// The enumerator of exactly that name.
template <DescribedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view wanted) {
  std::optional<E> found;
  ForEachEnumerator<E>([&](std::string_view name, E enumerator) {
    if (name == wanted) found = enumerator;
  });
  return found;
}

/// Calls `visit(name, field)` for each public field of `object`, those of its bases first.
template <class T, class Visit>
  requires DescribedClass<std::remove_const_t<T>>
constexpr void ForEachField(T& object, Visit&& visit) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_public | mod_inherited>>(
      [&](auto field) { visit(std::string_view(field.name), object.*field.pointer); });
}

/// Calls `visit(field)` for the public field of that name; false when there is none.
template <class T, class Visit>
constexpr bool VisitField(T& object, std::string_view wanted, Visit&& visit) {
  bool found = false;
  ForEachField(object, [&](std::string_view name, auto& field) {
    if (name != wanted) return;
    found = true;
    visit(field);
  });
  return found;
}

}  // namespace tindlewick
