#pragma once

#include <any>
#include <vector>

#include "helpers/Delegate.h"

namespace tindlewick {

class Component;
class Node;
struct TemplateMethod;

/// A listener that a template names: a method of a component, with an argument of the template's or of the event's.
struct Binding {
  /// `eventArgument` is used when the template gave none.
  void Call(const std::any& eventArgument) const;

  Handle<Component> target;
  const TemplateMethod* method = nullptr;
  std::any argument;
};

/// An event that a template can bind. Bound listeners are copied with the node; those added by code are not.
template <class... Args>
class BoundEvent : public Event<Args...> {
  static_assert(sizeof...(Args) <= 1);

 public:
  void Bind(const Binding& binding) {
    bindings_.push_back(binding);
    this->Add([binding](Args... args) { binding.Call(std::any(args...)); });
  }

  const std::vector<Binding>& Bindings() const { return bindings_; }

 private:
  std::vector<Binding> bindings_;
};

}  // namespace tindlewick
