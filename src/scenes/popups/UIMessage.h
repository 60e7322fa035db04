#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"

namespace tindlewick {

/// The message line of the tables: the machine's name and two hints in turn, two seconds each, or one fixed text.
class UIMessage : public Component {
 public:
  void Init(const std::string& modeName);
  /// Starts the turns from the first message.
  void Show();
  /// Stops the turns at this text.
  void Show(const std::string& text);
  void ShowNextMessage();
  void Hide();
  /// See-through, or not, without a change of state.
  void TempHide();
  void TempShow();

  Handle<Text> messageText;
  std::vector<std::string> messages;
  int messageCounter = 0;
  float timeCounter = 0;
  bool activateCounter = false;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  static constexpr float kSecondsEach = 2;

  TEMPLATE_FIELDS(UIMessage, Component, messageText)
};

}  // namespace tindlewick
