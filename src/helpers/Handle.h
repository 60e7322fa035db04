#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace tindlewick {

/// The base of everything that others may refer to without owning it. Handles and delegates bound to it read as empty
/// once it has been destroyed.
class Trackable {
 public:
  Trackable() = default;
  /// A copy is an object of its own: handles keep pointing at the original.
  Trackable(const Trackable&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): assigning copies nothing, so assigning to itself is harmless.
  Trackable& operator=(const Trackable&) { return *this; }

  bool IsDestroyed() const { return life_ == nullptr; }
  std::weak_ptr<const void> Life() const { return life_; }

 protected:
  ~Trackable() = default;

  /// Empties every handle now, for an object whose memory is freed later.
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// A weak, checked reference to a Trackable. It converts to and from a plain pointer, so the rule is simply: store
/// handles, pass pointers. Following an empty handle throws instead of touching freed memory.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (target) life_ = target->Life();
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return life_.expired() ? nullptr : target_; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (life_.expired()) throw std::logic_error("an empty handle was followed");
    return *target_;
  }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace tindlewick
