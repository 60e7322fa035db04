#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "helpers/Absent.h"
#include "helpers/StringHelper.h"

/// List operations that accept empty lists and hand their callbacks the index before the element. Walks read the size
/// again at every step, so a callback may append; one that does should take the element by value. An empty callback
/// that an operation cannot do without throws std::bad_function_call.
namespace tindlewick::CollectionsHelper {

template <class List>
using ElementOf = std::ranges::range_value_t<List>;

template <class List>
using VectorOf = std::vector<ElementOf<List>>;

namespace detail {

template <class Function>
void Require(const Function& function) {
  if (IsAbsent(function)) throw std::bad_function_call();
}

template <class List, class T>
bool Contains(const List& list, const T& element) {
  return std::find(std::begin(list), std::end(list), element) != std::end(list);
}

/// Removes from index `first` on, filling each gap with the last element that is left.
template <class List, class Goes>
void RemoveUnordered(List& src, int first, Goes&& goes) {
  auto left = std::ssize(src);
  for (int position = first; position < left;) {
    if (!goes(position, src[position])) {
      ++position;
    } else if (position != --left) {
      std::iter_swap(src.begin() + position, src.begin() + left);
    }
  }
  src.erase(src.begin() + left, src.end());
}

template <class It, class Before>
It Partition(It first, It last, Before& f) {
  const It pivot = last - 1;
  It boundary = first;
  for (It it = first; it != pivot; ++it) {
    if (f(*pivot, *it)) std::iter_swap(boundary++, it);
  }
  std::iter_swap(boundary, pivot);
  return boundary;
}

/// Recurses into the shorter side only, which keeps the depth logarithmic.
template <class It, class Before>
void QuickSort(It first, It last, Before& f) {
  while (last - first > 1) {
    const It pivot = Partition(first, last, f);
    if (pivot - first < last - pivot) {
      QuickSort(std::exchange(first, pivot + 1), pivot, f);
    } else {
      QuickSort(pivot + 1, std::exchange(last, pivot), f);
    }
  }
}

}  // namespace detail

// Access and tests

/// Also takes a pointer to a list or an optional one.
template <class List>
constexpr bool IsEmpty(const List& src) {
  if constexpr (Nullable<List>) {
    return !src || std::empty(*src);
  } else {
    return std::empty(src);
  }
}

/// These three give the default value for an empty list.
template <class List>
ElementOf<List> Last(const List& src) {
  return IsEmpty(src) ? ElementOf<List>() : *std::rbegin(src);
}

template <class List>
ElementOf<List> PopHead(List& src) {
  if (src.empty()) return {};
  ElementOf<List> head = std::move(src.front());
  src.erase(src.begin());
  return head;
}

template <class List>
ElementOf<List> PopTail(List& src) {
  if (src.empty()) return {};
  ElementOf<List> tail = std::move(src.back());
  src.pop_back();
  return tail;
}

/// Does nothing when an index is out of range.
template <class List>
void Swap(List& l, int a, int b) {
  if (a == b || std::min(a, b) < 0 || std::max(a, b) >= std::ssize(l)) return;
  std::iter_swap(std::begin(l) + a, std::begin(l) + b);
}

/// Whether `same` holds for some two positions, in either order.
template <class List, class Same = std::equal_to<>>
bool HaveRepeat(const List& src, Same same = {}) {
  detail::Require(same);
  for (int i = 0; i < std::ssize(src); ++i) {
    for (int j = 0; j < i; ++j) {
      if (same(src[j], src[i]) || same(src[i], src[j])) return true;
    }
  }
  return false;
}

template <class ListA, class ListB>
bool IntersectAB(const ListA& a, const ListB& b) {
  return std::ranges::find_first_of(b, a) != std::end(b);
}

// Walks and folds

/// Calls `action(index, element)` in order. An action that returns bool ends the walk with false.
template <class List, class Visit>
void Operation(List&& src, Visit&& action) {
  if (IsAbsent(action)) return;
  for (int i = 0; i < std::ssize(src); ++i) {
    if constexpr (std::same_as<decltype(action(i, src[i])), bool>) {
      if (!action(i, src[i])) return;
    } else {
      action(i, src[i]);
    }
  }
}

/// Folds from the default of R: `Sum<int>(cards, [](int total, Card card) { ... })`.
template <class R, class List, class Fold>
R Sum(const List& src, Fold fold) {
  detail::Require(fold);
  R total{};
  for (int i = 0; i < std::ssize(src); ++i) total = fold(std::move(total), src[i]);
  return total;
}

template <class List, class Check>
int GetCount(const List& src, Check check) {
  int count = 0;
  if (!IsAbsent(check)) Operation(src, [&](int i, const auto& element) { count += check(i, element) ? 1 : 0; });
  return count;
}

/// The last index for which `IsChange(best so far, index, element)` held, else 0; -1 for an empty list.
template <class List, class Better>
int MaxIndex(const List& src, Better IsChange) {
  detail::Require(IsChange);
  if (IsEmpty(src)) return -1;
  int best = 0;
  for (int i = 0; i < std::ssize(src); ++i) {
    if (IsChange(src[best], i, src[i])) best = i;
  }
  return best;
}

/// The element at `MaxIndex`; the default value for an empty list.
template <class List, class Better>
ElementOf<List> Max(const List& src, Better IsChange) {
  const int best = MaxIndex(src, std::move(IsChange));
  return best < 0 ? ElementOf<List>() : src[best];
}

// Copies and conversions. Lists and arrays are both vectors here, so several names do one thing.

template <std::ranges::input_range Sequence>
VectorOf<Sequence> IEnumerableToList(Sequence&& src) {
  VectorOf<Sequence> list;
  std::ranges::copy(src, std::back_inserter(list));
  return list;
}

template <class List>
VectorOf<List> ToList(const List& src) {
  return IEnumerableToList(src);
}

template <class List>
VectorOf<List> ToArray(const List& src) {
  return IEnumerableToList(src);
}

template <class List>
VectorOf<List> ParamsToList(const List& src) {
  return IEnumerableToList(src);
}

template <class Lists>
VectorOf<ElementOf<Lists>> Combine(const Lists& src) {
  VectorOf<ElementOf<Lists>> all;
  for (const auto& inner : src) all.insert(all.end(), std::begin(inner), std::end(inner));
  return all;
}

/// The results of `fun(index, element)`.
template <class List, class Convert>
auto MyConvert(const List& src, Convert fun) {
  std::vector<std::decay_t<decltype(fun(0, src[0]))>> results;
  if (!IsAbsent(fun)) Operation(src, [&](int i, const auto& element) { results.push_back(fun(i, element)); });
  return results;
}

/// A copy, each element through `dothing(element)` or `dothing(index, element)` when one is given.
template <class List, class Copy = std::identity>
VectorOf<List> MyClone(const List& src, Copy dothing = {}) {
  if (IsAbsent(dothing)) return ToList(src);
  return MyConvert(src, [&]([[maybe_unused]] int i, const ElementOf<List>& element) -> ElementOf<List> {
    if constexpr (std::invocable<Copy&, const ElementOf<List>&>) {
      return dothing(element);
    } else {
      return dothing(i, element);
    }
  });
}

/// The elements' texts joined by commas.
template <class List, class ToText>
std::string ListToString(const List& list, ToText toString) {
  std::string text;
  Operation(list, [&](int i, const auto& element) { text.append(i > 0 ? "," : "").append(toString(element)); });
  return text;
}

template <class List>
std::string ListToString(const List& list) {
  return ListToString(list, StringHelper::ToText<ElementOf<List>>);
}

// Selections

template <class List, class Condition>
VectorOf<List> GetByCondition(const List& src, Condition condition) {
  detail::Require(condition);
  VectorOf<List> chosen;
  for (int i = 0; i < std::ssize(src); ++i) {
    if (condition(i, src[i])) chosen.push_back(src[i]);
  }
  return chosen;
}

/// The elements grouped by `getKey(index, element)`, each group in list order.
template <class List, class KeyOf>
auto Gather(const List& src, KeyOf getKey) {
  std::map<std::decay_t<decltype(getKey(0, src[0]))>, VectorOf<List>> groups;
  if (IsAbsent(getKey)) return groups;
  for (int i = 0; i < std::ssize(src); ++i) {
    auto& group = groups[getKey(i, src[i])];
    group.push_back(src[i]);
  }
  return groups;
}

/// The first `count` elements, or all there are; taken out of `src` when `delet`.
template <class List>
VectorOf<List> GetByCount(List& src, int count, bool delet = false) {
  if (count < 0) throw std::out_of_range("a count cannot be negative");
  const auto end = src.begin() + std::min<std::ptrdiff_t>(count, std::ssize(src));
  VectorOf<List> first(src.begin(), end);
  if (delet) src.erase(src.begin(), end);
  return first;
}

/// The elements from `s` to before `e`, or to the end. None when `e` < `s` or there is no element `s`.
template <class List>
std::optional<VectorOf<List>> GetRange(const List& src, int s, int e) {
  if (s < 0) throw std::out_of_range("a range cannot start before the first element");
  if (e < s || s >= std::ssize(src)) return std::nullopt;
  return VectorOf<List>(std::begin(src) + s, std::begin(src) + std::min<std::ptrdiff_t>(e, std::ssize(src)));
}

/// The elements of `b` for which `match(element of b, element of a)` holds at least once.
template <class ListA, class ListB, class Match = std::equal_to<>>
VectorOf<ListB> GetIntersectAB(const ListA& a, const ListB& b, Match match = {}) {
  detail::Require(match);
  return GetByCondition(b, [&](int, const auto& fromB) {
    return std::ranges::any_of(a, [&](const auto& fromA) { return match(fromB, fromA); });
  });
}

// Removals and sorting. Only the forms ending in _SO keep the order of the survivors.

/// Removes where `f(position now, element)` holds, filling each gap from the end.
template <class List, class Goes>
void RemoveBy(List& src, Goes f) {
  if (!IsAbsent(f)) detail::RemoveUnordered(src, 0, f);
}

/// The same on a copy of a fixed array.
template <class T, std::size_t N, class Goes>
[[nodiscard]] std::vector<T> RemoveBy(std::array<T, N> src, Goes f) {
  std::vector<T> copy = ToList(src);
  RemoveBy(copy, std::move(f));
  return copy;
}

template <class List, class Excluded>
void ExceptList_NSO(List& src, const Excluded& exc) {
  RemoveBy(src, [&](int, const auto& element) { return detail::Contains(exc, element); });
}

template <class List, class Excluded>
void ExceptList_SO(List& src, const Excluded& exc) {
  const auto goes = [&](const auto& element) { return detail::Contains(exc, element); };
  src.erase(std::remove_if(src.begin(), src.end(), goes), src.end());
}

template <class List, class Excluded>
VectorOf<List> ExceptArray_NSO(const List& src, const Excluded& exc) {
  VectorOf<List> copy = ToList(src);
  ExceptList_NSO(copy, exc);
  return copy;
}

template <class List, class Excluded>
VectorOf<List> ExceptArray_SO(const List& src, const Excluded& exc) {
  return GetByCondition(src, [&](int, const auto& element) { return !detail::Contains(exc, element); });
}

/// Keeps one of each group for which `same(kept, candidate)` holds. There is no default equality.
template <class List, class Same>
void DistinctList(List& src, Same same) {
  if (IsAbsent(same)) return;
  for (int kept = 0; kept < std::ssize(src); ++kept) {
    detail::RemoveUnordered(src, kept + 1, [&](int, const auto& candidate) { return same(src[kept], candidate); });
  }
}

/// An unstable quick sort in which `f(pivot, element)` puts the element before the pivot.
template <class List, class Before>
void MySort(List& src, Before f) {
  if (!IsAbsent(f)) detail::QuickSort(std::begin(src), std::end(src), f);
}

}  // namespace tindlewick::CollectionsHelper
