#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <unordered_map>

#include "engine/scene/Node.h"
#include "engine/templates/BoundEvent.h"

namespace tindlewick {

/// The copying of a subtree: first all nodes and components, then their fields, with every reference into the
/// subtree turned to the copy.
class SubtreeCopy {
 public:
  /// `parent` is inactive, so no hook runs on a half-made copy.
  static Node* Make(const Node& original, Node* parent);

  template <class T>
  void Copy(const T& from, T& to) const {
    if constexpr (boost::describe::has_describe_members<T>::value) {
      using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
      boost::mp11::mp_for_each<Members>([&](auto member) { Copy(from.*member.pointer, to.*member.pointer); });
    } else {
      to = from;
    }
  }

  template <class T>
  void Copy(const Handle<T>& from, Handle<T>& to) const {
    to = static_cast<T*>(Counterpart(from.Get()));
  }

  template <class T>
  void Copy(const std::vector<T>& from, std::vector<T>& to) const {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) Copy(from[i], to[i]);
  }

  template <class... Args>
  void Copy(const BoundEvent<Args...>& from, BoundEvent<Args...>& to) const {
    for (const Binding& binding : from.Bindings()) to.Bind(Rebind(binding));
  }

 private:
  Node* CopyShape(const Node& original, Node* parent);
  /// The copy of something within the subtree; anything else is itself.
  Trackable* Counterpart(Trackable* original) const;
  Binding Rebind(Binding binding) const;

  std::unordered_map<const Trackable*, Trackable*> copies_;
  std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace tindlewick
