#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "helpers/Absent.h"
#include "helpers/Delegate.h"

namespace tindlewick {

/// Told of an exception that a guard has caught. One that is no std::exception arrives as a std::runtime_error.
using ExceptionHandler = Delegate<void(const std::exception&)>;

/// Runs callables that another component handed in, so that their exceptions stay out of the one that calls them.
namespace FunHelper {

namespace detail {

template <class Result, class Handler>
Result Recover([[maybe_unused]] Handler& handler, [[maybe_unused]] const std::exception& error) {
  if constexpr (!std::is_null_pointer_v<std::remove_cv_t<Handler>>) {
    if (IsAbsent(handler)) return Result();
    if constexpr (std::is_void_v<Result> || std::is_void_v<decltype(handler(error))>) {
      handler(error);
    } else {
      return handler(error);
    }
  }
  return Result();
}

template <class Function, class Handler, class... Args>
auto Guard(Function& function, Handler&& handler, Args&&... args) {
  using Result = std::decay_t<std::invoke_result_t<Function&, Args...>>;
  if (IsAbsent(function)) return Result();
  try {
    return Result(std::invoke(function, std::forward<Args>(args)...));
  } catch (const std::exception& error) {
    return Recover<Result>(handler, error);
  } catch (...) {
    return Recover<Result>(handler, std::runtime_error("unknown exception"));
  }
}

}  // namespace detail

/// Calls `fun`. Its exception goes to the handler, or is dropped; the handler itself is not guarded. When `fun` is
/// empty or has thrown, the result is what the handler returns, or else the default value.
template <class Function, class Handler = std::nullptr_t>
auto Try(Function&& fun, Handler&& exception = nullptr) {
  return detail::Guard(fun, exception);
}

/// `Try` with arguments: `SafeInvoke(callback, a, b)` or `SafeInvoke(callback, a, b, handler)`.
template <class Function, class... Args>
auto SafeInvoke(Function&& action, Args&&... args) {
  if constexpr (std::is_invocable_v<Function&, Args...>) {
    return detail::Guard(action, nullptr, std::forward<Args>(args)...);
  } else {
    using All = std::tuple<Args&&...>;
    All all(std::forward<Args>(args)...);
    constexpr std::size_t kLast = sizeof...(Args) - 1;
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return detail::Guard(action, std::get<kLast>(all),
                           std::forward<std::tuple_element_t<I, All>>(std::get<I>(all))...);
    }(std::make_index_sequence<kLast>());
  }
}

/// The forms of `Do` have no guard; an empty callable throws std::bad_function_call when its turn comes.
template <std::invocable Function>
decltype(auto) Do(Function&& action) {
  if (IsAbsent(action)) throw std::bad_function_call();
  return action();
}

/// Calls `action(i)` from `start` to `end`, both included.
template <std::invocable<int> Function>
void Do(int start, int end, Function&& action) {
  for (long long i = start; i <= end; ++i) {
    if (IsAbsent(action)) throw std::bad_function_call();
    action(static_cast<int>(i));
  }
}

/// Calls `fun(0)` to `fun(times - 1)`, and returns the list of the results if there are any.
template <std::invocable<int> Function>
auto Do(Function&& fun, int times) {
  using Result = std::decay_t<std::invoke_result_t<Function&, int>>;
  if (times > 0 && IsAbsent(fun)) throw std::bad_function_call();
  if constexpr (std::is_void_v<Result>) {
    for (int i = 0; i < times; ++i) fun(i);
  } else {
    std::vector<Result> results;
    results.reserve(std::max(times, 0));
    for (int i = 0; i < times; ++i) results.push_back(fun(i));
    return results;
  }
}

}  // namespace FunHelper
}  // namespace tindlewick
