#pragma once

#include <any>
#include <concepts>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace tindlewick {

/// The arguments of a handler: the message's id, then its payload.
using MessageArguments = std::span<const std::any>;

/// A handler method with its class and signature erased, so that one table can hold them all. Made as a MethodInfo.
class AnyMethod {
 public:
  explicit operator bool() const { return call_ != nullptr; }
  bool IsStatic() const { return isStatic_; }

  friend bool operator==(const AnyMethod& a, const AnyMethod& b) {
    return a.method_.type() == b.method_.type() && (!a || a.same_(a.method_, b.method_));
  }

 private:
  template <class T>
  friend class MethodInfo;
  friend class MethodInfoAction;

  std::any method_;
  void (*call_)(const std::any& method, void* target, MessageArguments arguments) = nullptr;
  bool (*same_)(const std::any& a, const std::any& b) = nullptr;
  bool isStatic_ = false;
};

/// A method of T, or a static one, that can be called with untyped arguments. It takes as many of the last arguments
/// as it has parameters, each as `std::any` or as exactly the type that was sent.
template <class T>
class MethodInfo : public AnyMethod {
 public:
  MethodInfo() = default;

  template <class R, class Class, class... Params>
  MethodInfo(R (Class::*method)(Params...)) {
    Keep<Params...>(method);
  }
  template <class R, class Class, class... Params>
  MethodInfo(R (Class::*method)(Params...) const) {
    Keep<Params...>(method);
  }
  template <class R, class... Params>
  MethodInfo(R (*method)(Params...)) {
    Keep<Params...>(method);
  }

 private:
  template <class... Params, class Method>
  void Keep(Method method) {
    method_ = method;
    isStatic_ = std::is_pointer_v<Method>;
    same_ = [](const std::any& a, const std::any& b) { return std::any_cast<Method>(a) == std::any_cast<Method>(b); };
    call_ = [](const std::any& kept, void* target, MessageArguments arguments) {
      if (arguments.size() < sizeof...(Params)) throw std::invalid_argument("too few arguments for the handler");
      Call<Params...>(std::any_cast<Method>(kept), static_cast<T*>(target), arguments.last(sizeof...(Params)),
                      std::index_sequence_for<Params...>());
    };
  }

  template <class... Params, class Method, std::size_t... I>
  static void Call(Method method, [[maybe_unused]] T* target, [[maybe_unused]] MessageArguments arguments,
                   std::index_sequence<I...>) {
    if constexpr (std::is_pointer_v<Method>) {
      method(Unbox<std::remove_cvref_t<Params>>(arguments[I])...);
    } else {
      (target->*method)(Unbox<std::remove_cvref_t<Params>>(arguments[I])...);
    }
  }

  template <class Param>
  static const Param& Unbox(const std::any& argument) {
    if constexpr (std::same_as<Param, std::any>) {
      // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter): the message's arguments outlive the handler's call.
      return argument;
    } else {
      return std::any_cast<const Param&>(argument);
    }
  }
};

}  // namespace tindlewick
