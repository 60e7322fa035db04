/*
 * Steps a text through a list by a countdown of frame time, or holds it at one given text while
 * the countdown rests.
 */
#include "scenes/popups/UIMessage.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "widgets/drawing/ColorTool.h"

namespace tindlewick {

void UIMessage::OnCreate() { messageText->text.clear(); }

void UIMessage::Init(const std::string& modeName) { messages = {modeName, "BET 5 CREDITS", "GOOD LUCK"}; }

void UIMessage::Show() {
  activateCounter = true;
  GetNode()->SetActive(true);
  messageCounter = 0;
  ShowNextMessage();
}

void UIMessage::Show(const std::string& text) {
  activateCounter = false;
  GetNode()->SetActive(true);
  messageText->text = text;
}

void UIMessage::ShowNextMessage() {
  // The countdown restarts even for an empty list, where the text stays as it is.
  timeCounter = kSecondsEach;
  if (messages.empty()) return;
  messageText->text = messages[messageCounter];
  // With three messages the index runs 0, 1, 2 and back to 0.
  messageCounter = (messageCounter + 1) % static_cast<int>(messages.size());
}

void UIMessage::Hide() { GetNode()->SetActive(false); }

void UIMessage::TempHide() { ColorTool::SetAlpha(GetNode(), 0); }

void UIMessage::TempShow() { ColorTool::SetAlpha(GetNode(), 1); }

void UIMessage::OnUpdate() {
  if (!activateCounter) return;
  if (timeCounter > 0) {
    timeCounter -= Time::Delta();
  } else {
    // The change comes on the first update after the time has run out.
    ShowNextMessage();
  }
}

}  // namespace tindlewick
