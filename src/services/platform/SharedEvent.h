#pragma once

#include <memory>
#include <mutex>
#include <utility>

#include "helpers/Delegate.h"

namespace tindlewick {

/// An Event whose listeners any thread may add and remove. A change replaces the list, so raising holds no lock.
template <class... Args>
class SharedEvent {
 public:
  using Listener = typename Event<Args...>::Listener;

  void Add(const Listener& listener) {
    Change([&](Event<Args...>& event) { event.Add(listener); });
  }
  void Remove(const Listener& listener) {
    Change([&](Event<Args...>& event) { event.Remove(listener); });
  }

  void operator()(Args... args) const { (*Current())(args...); }

 private:
  std::shared_ptr<const Event<Args...>> Current() const {
    const std::scoped_lock lock(lock_);
    return event_;
  }

  template <class Edit>
  void Change(Edit edit) {
    const std::scoped_lock lock(lock_);
    auto changed = std::make_shared<Event<Args...>>(*event_);
    edit(*changed);
    event_ = std::move(changed);
  }

  mutable std::mutex lock_;
  std::shared_ptr<const Event<Args...>> event_ = std::make_shared<Event<Args...>>();
};

}  // namespace tindlewick
