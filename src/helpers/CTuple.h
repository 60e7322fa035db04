#pragma once

#include <any>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "helpers/Describe.h"

namespace tindlewick {

/// A record of one to six fields named `A` to `F`, which are also its JSON members: the game server's request bodies
/// are such records. `CTuple<int, std::string> pair{1, "a"}`, or `CTuple<>::Create(1, 2)`.
template <class... Fields>
struct CTuple;

template <class... Fields>
CTuple(Fields...) -> CTuple<Fields...>;

template <class TA>
struct CTuple<TA> {
  TA A{};
  bool operator==(const CTuple&) const = default;
  BOOST_DESCRIBE_CLASS(CTuple, (), (A), (), ())
};

template <class TA, class TB>
struct CTuple<TA, TB> {
  TA A{};
  TB B{};
  bool operator==(const CTuple&) const = default;
  BOOST_DESCRIBE_CLASS(CTuple, (), (A, B), (), ())
};

template <class TA, class TB, class TC>
struct CTuple<TA, TB, TC> {
  TA A{};
  TB B{};
  TC C{};
  bool operator==(const CTuple&) const = default;
  BOOST_DESCRIBE_CLASS(CTuple, (), (A, B, C), (), ())
};

template <class TA, class TB, class TC, class TD>
struct CTuple<TA, TB, TC, TD> {
  TA A{};
  TB B{};
  TC C{};
  TD D{};
  bool operator==(const CTuple&) const = default;
  BOOST_DESCRIBE_CLASS(CTuple, (), (A, B, C, D), (), ())
};

template <class TA, class TB, class TC, class TD, class TE>
struct CTuple<TA, TB, TC, TD, TE> {
  TA A{};
  TB B{};
  TC C{};
  TD D{};
  TE E{};
  bool operator==(const CTuple&) const = default;
  BOOST_DESCRIBE_CLASS(CTuple, (), (A, B, C, D, E), (), ())
};

template <class TA, class TB, class TC, class TD, class TE, class TF>
struct CTuple<TA, TB, TC, TD, TE, TF> {
  TA A{};
  TB B{};
  TC C{};
  TD D{};
  TE E{};
  TF F{};
  bool operator==(const CTuple&) const = default;
  BOOST_DESCRIBE_CLASS(CTuple, (), (A, B, C, D, E, F), (), ())
};

template <>
struct CTuple<> {
  template <class... Fields>
  static CTuple<Fields...> Create(Fields... msg) {
    return {std::move(msg)...};
  }

  /// The first elements of a `std::vector<std::any>` as a record; none when `obj` holds anything else. Too few elements
  /// throw std::out_of_range, and one of another type std::bad_any_cast.
  template <class... Fields>
  static std::optional<CTuple<Fields...>> DeBox(const std::any& obj) {
    const auto* elements = std::any_cast<std::vector<std::any>>(&obj);
    if (!elements) return std::nullopt;
    CTuple<Fields...> tuple;
    std::size_t index = 0;
    ForEachField(tuple, [&]<class Field>(std::string_view, Field& field) {
      if (const std::any& element = elements->at(index++); element.has_value()) field = std::any_cast<Field>(element);
    });
    return tuple;
  }
};

}  // namespace tindlewick
