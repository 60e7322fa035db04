#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tindlewick {

/// Sets, in one call, all the labels named "Value" or all the images named "Icon" on and below its node.
class IconValueCtrl : public Component {
 public:
  void SetValue(const std::string& value);
  void SetActiveValue(bool isActive);
  /// The icons take the sprite's own size.
  void SetIcon(const Sprite& sprite);
  void SetActiveIcon(bool isActive);

  // The same for the control on a node; nothing when there is none.

  static void SetValue(const Node* button, const std::string& value);
  static void SetActiveValue(const Node* button, bool isActive);
  static void SetIcon(const Node* button, const Sprite& sprite);
  static void SetActiveIcon(const Node* button, bool isActive);

 protected:
  void OnCreate() override { Collect(); }

 private:
  static IconValueCtrl* On(const Node* node) { return node ? node->Get<IconValueCtrl>() : nullptr; }
  void Collect();

  /// A template may list them itself.
  std::vector<Handle<Text>> _valueTexts;
  std::vector<Handle<Image>> _iconImages;
  bool _isInit = false;

  TEMPLATE_FIELDS(IconValueCtrl, Component, _valueTexts, _iconImages)
};

}  // namespace tindlewick
