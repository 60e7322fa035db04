#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tindlewick {

/// Finds the node, or its component, at a path that the template must have.
template <class T>
void Bind(const Node* root, Handle<T>& field, std::string_view path) {
  if constexpr (std::is_same_v<T, Node>) {
    field = root->Require(path);
  } else {
    field = root->Require<T>(path);
  }
}

/// The base of a screen's binding class: the one place that knows the paths of its template, and which button calls
/// which handler. The screen derives from its binding and holds the behaviour.
class UIBinding : public Component {
 protected:
  virtual void FindObjs() = 0;
  virtual void InitUIEvent() {}

  void OnCreate() override {
    FindObjs();
    InitUIEvent();
  }

  template <class T>
  void Bind(Handle<T>& field, std::string_view path) const {
    tindlewick::Bind(GetNode(), field, path);
  }
};

}  // namespace tindlewick
