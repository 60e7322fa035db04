#pragma once

#include "engine/ui/Text.h"

namespace tindlewick {

/// Types a text into the label of its node, character by character, and then removes itself.
class TextPrint : public Component {
 public:
  /// Nothing when the node has no label. Typing that is under way goes on from where it is, with the new text.
  static void TextLerp(Node* node, std::string text, float time, Action callback = {});

  void SetInfo(std::string text, float time, Action callback = {});

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  Action m_Callback;
  float m_UseTime = 2;
  float m_StartTime = 0;
  /// The label's own text, unless one was given.
  std::optional<std::u32string> m_String;
  Handle<Text> m_Text;

  TEMPLATE_FIELDS(TextPrint, Component, m_UseTime)
};

}  // namespace tindlewick
