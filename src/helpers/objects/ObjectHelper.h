#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "helpers/Absent.h"
#include "helpers/Describe.h"

/// Members by name, for described types (helpers/Describe.h), and the pools that the whole process shares.
/// `OprationMethsAttribute` is in helpers/messages/HandlerTable.h.
namespace tindlewick::ObjectHelper {

namespace detail {

template <class T, unsigned Modifiers, class... Args>
std::any CallByName([[maybe_unused]] std::string_view key, [[maybe_unused]] Args&&... args) {
  std::any result;
  if constexpr (DescribedClass<T>) {
    using Methods = boost::describe::describe_members<T, Modifiers | boost::describe::mod_function>;
    boost::mp11::mp_for_each<Methods>([&]<class Method>(Method) {
      if (Method::name != key) return;
      if constexpr (!std::is_invocable_v<decltype(Method::pointer), Args...>) {
        throw std::invalid_argument("the arguments do not fit the method " + std::string(key));
      } else if constexpr (std::is_void_v<std::invoke_result_t<decltype(Method::pointer), Args...>>) {
        std::invoke(Method::pointer, std::forward<Args>(args)...);
      } else {
        result = std::invoke(Method::pointer, std::forward<Args>(args)...);
      }
    });
  }
  return result;
}

/// A plain string has no other way than emptiness to say that it was never set.
template <class T>
bool IsUnset(const T& value) {
  if constexpr (std::same_as<T, std::string>) return value.empty();
  return IsAbsent(value);
}

template <class Map, class T>
bool Lists(const Map& map, const T& key, const T& element) {
  const auto entry = map.find(key);
  return entry != map.end() && std::ranges::find(entry->second, element) != entry->second.end();
}

/// No value when the pool is empty.
std::any TakeFromPool(const std::type_info& type, std::string_view key);
void AddToPool(const std::type_info& type, std::string_view key, std::any obj);
void RemovePool(const std::type_info& type, std::string_view key);

}  // namespace detail

template <class T>
void Swap(T& a, T& b) {
  std::ranges::swap(a, b);
}

/// Calls T's public static method of that name. No value when there is no such method or it returns nothing;
/// arguments that do not fit throw std::invalid_argument.
template <class T, class... Args>
std::any CallStaticMethod(std::string_view key, Args&&... par) {
  using namespace boost::describe;
  return detail::CallByName<T, mod_public | mod_static>(key, std::forward<Args>(par)...);
}

/// The same for a protected or private method of `obj`.
template <class T, class... Args>
std::any CallPrivateMethod(T& obj, std::string_view key, Args&&... par) {
  using namespace boost::describe;
  return detail::CallByName<T, mod_protected | mod_private>(key, obj, std::forward<Args>(par)...);
}

/// Calls a method on `obj`; a static one gets `obj` as its first argument.
template <class Method, class T, class... Args>
decltype(auto) Run(Method method, T&& obj, Args&&... param) {
  return std::invoke(method, std::forward<T>(obj), std::forward<Args>(param)...);
}

template <class T>
std::unique_ptr<T> Instance() {
  return std::make_unique<T>();
}

/// Copies each field of `inner` to the field of the same name of `outer`. What `inner` leaves unset (none, or an empty
/// std::string) is not copied. `Filter` holds the Boost.Describe access modifiers of the fields that count.
template <unsigned Filter = boost::describe::mod_public, DescribedClass Inner, DescribedClass Outer>
void LCBFN(const Inner& inner, Outer& outer) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<Inner, Filter | mod_inherited>>([&]<class From>(From) {
    boost::mp11::mp_for_each<describe_members<Outer, Filter | mod_inherited>>([&]<class To>(To) {
      if constexpr (std::string_view(From::name) == To::name) {
        if (!detail::IsUnset(inner.*From::pointer)) outer.*To::pointer = inner.*From::pointer;
      }
    });
  });
}

/// The position of `value` among the enumeration's values in ascending order; -1 when it is none of them.
template <DescribedEnum E>
int EnumIndex(int value) {
  std::set<long long> values;
  ForEachEnumerator<E>([&](std::string_view, E enumerator) { values.insert(static_cast<long long>(enumerator)); });
  const auto found = values.find(value);
  return found == values.end() ? -1 : static_cast<int>(std::distance(values.begin(), found));
}

/// The enumerator of exactly that name, or the zero value.
template <DescribedEnum E>
E ParseEnum(std::string_view str) {
  return EnumFromName<E>(str).value_or(E());
}

/// Whether `t` is `nt` or may stand for it; `map` lists what each element may stand for.
template <class T, class Map>
bool IsSuperEqualAngle(const T& t, const T& nt, const Map& map) {
  return t == nt || detail::Lists(map, t, nt);
}

/// Whether either may stand for the other, or both for a third.
template <class T, class Map>
bool IsSuperEqual(const T& a, const T& b, const Map& map) {
  if (IsSuperEqualAngle(a, b, map) || detail::Lists(map, b, a)) return true;
  const auto entry = map.find(a);
  return entry != map.end() &&
         std::ranges::any_of(entry->second, [&](const T& third) { return detail::Lists(map, b, third); });
}

/// The oldest object of the pool of T and `key`, else what `creater` makes, else the default. T is what the caller
/// holds, such as `Handle<Cell>`; a handle whose target died in the pool is dropped. An empty key names no pool.
template <class T>
T GetFromPool(std::string_view key, const std::function<T()>& creater = nullptr) {
  if (key.empty()) return T();
  while (true) {
    std::any pooled = detail::TakeFromPool(typeid(T), key);
    if (!pooled.has_value()) return creater ? creater() : T();
    if (T* obj = std::any_cast<T>(&pooled); obj && !IsAbsent(*obj)) return std::move(*obj);
  }
}

template <class T>
void PushToPool(std::string_view key, std::type_identity_t<T> obj) {
  if (!key.empty() && !IsAbsent(obj)) detail::AddToPool(typeid(T), key, std::move(obj));
}

template <class T>
void ClearnPool(std::string_view key) {
  detail::RemovePool(typeid(T), key);
}

}  // namespace tindlewick::ObjectHelper
