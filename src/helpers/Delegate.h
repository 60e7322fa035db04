#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "helpers/Handle.h"

namespace tindlewick {

template <class Signature>
class Delegate;

/// An optional callback that can be compared and that dies with its target.
///
///   Action(this, &Screen::Close)      a method: equal to any delegate of the same method and target
///   Action(this, [this] { ... })      a lambda that lives as long as `this`: equal to its own copies
///   Action([coins] { ... })           a lambda that owns all it needs, or a plain function
///
/// Calling an empty delegate, or one whose target is gone, does nothing and gives a default value.
template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class F>
    requires(!std::same_as<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
  Delegate(F function) {
    if (!IsUnset(function)) body_ = std::make_shared<BodyOf<F>>(std::move(function));
  }

  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Delegate(T* target, Method method) : Delegate(BoundMethod<T, Method>{target, method}) {
    if constexpr (std::derived_from<T, Trackable>) Watch(*target);
  }

  template <class F>
    requires(!std::is_member_function_pointer_v<F> && std::is_invocable_r_v<R, F&, Args...>)
  Delegate(const Trackable* owner, F function) : Delegate(OwnedFunction<F>{std::move(function)}) {
    Watch(*owner);
  }

  explicit operator bool() const { return body_ && !(body_->watches && body_->life.expired()); }

  R operator()(Args... args) const {
    if (!*this) return R();
    const std::shared_ptr<Body> running = body_;  // the callee may overwrite this delegate
    return running->Call(std::forward<Args>(args)...);
  }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.body_ == b.body_ || (a && b && a.body_->Equals(*b.body_));
  }

 private:
  struct Body {
    virtual ~Body() = default;
    virtual R Call(Args... args) = 0;
    virtual bool Equals(const Body& other) const = 0;

    bool watches = false;
    std::weak_ptr<const void> life;
  };

  template <class F>
  struct BodyOf final : Body {
    explicit BodyOf(F f) : function(std::move(f)) {}

    R Call(Args... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }

    bool Equals([[maybe_unused]] const Body& other) const override {
      if constexpr (std::is_pointer_v<F> || requires { function.method; }) {
        const auto* same = dynamic_cast<const BodyOf*>(&other);
        return same && same->function == function;
      }
      return false;
    }

    F function;
  };

  template <class T, class Method>
  struct BoundMethod {
    R operator()(Args... args) const { return static_cast<R>((target->*method)(std::forward<Args>(args)...)); }
    bool operator==(const BoundMethod&) const = default;

    T* target;
    Method method;
  };

  template <class F>
  struct OwnedFunction {
    R operator()(Args... args) {
      if (IsUnset(function)) return R();
      return static_cast<R>(function(std::forward<Args>(args)...));
    }

    F function;
  };

  /// True for a null function pointer and an empty function object; a lambda is always set.
  template <class F>
  static bool IsUnset([[maybe_unused]] const F& function) {
    if constexpr (std::is_pointer_v<F> || requires { function.operator bool(); }) return !function;
    return false;
  }

  void Watch(const Trackable& target) {
    body_->watches = true;
    body_->life = target.Life();
  }

  std::shared_ptr<Body> body_;
};

using Action = Delegate<void()>;

/// A list of listeners, called in the order of adding. A listener whose target is gone drops out by itself.
template <class... Args>
class Event {
 public:
  using Listener = Delegate<void(Args...)>;

  void Add(Listener listener) {
    std::erase_if(listeners_, [](const Listener& old) { return !old; });
    if (listener) listeners_.push_back(std::move(listener));
  }

  template <class T, class F>
  void Add(T* target, F function) {
    Add(Listener(target, std::move(function)));
  }

  /// Removes the newest listener that equals this one.
  void Remove(const Listener& listener) {
    const auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
    if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
  }

  template <class T, class Method>
  void Remove(T* target, Method method) {
    Remove(Listener(target, method));
  }

  void Clear() { listeners_.clear(); }

  bool HasListeners() const {
    return std::any_of(listeners_.begin(), listeners_.end(), [](const Listener& one) { return bool(one); });
  }

  /// Listeners may add and remove listeners, or destroy the event: those present at the start are called.
  void operator()(Args... args) const {
    if (listeners_.size() == 1) return listeners_.front()(args...);
    for (const Listener& listener : std::vector(listeners_)) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace tindlewick
