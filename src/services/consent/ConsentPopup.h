#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace tindlewick {

/// The question of consent, and a second page on which a refusal is confirmed.
class ConsentPopup : public Component {
 public:
  void Show(bool enableCloseButton);
  /// The back key closes it as its close button does; while the close button is hidden it waits for an answer.
  void OnUpdate() override;
  void Hide() { GetNode()->SetActive(false); }
  void ShowContent1() { ShowPage(contentHolder1); }
  void ShowContent2() { ShowPage(contentHolder2); }

  void YesButtonPressed();
  void NoButtonPressed() { ShowContent2(); }
  void BackButtonPressed() { ShowContent1(); }
  /// Confirms the refusal.
  void AgreeButtonPressed();
  /// Where the policy cannot be opened, the link itself names the address, as the popup lies above every other.
  void PrivacyPolicyURLButtonPressed();
  void CloseButtonPressed();

  Handle<Node> closeButton;
  Handle<Node> contentHolder1;
  Handle<Node> contentHolder2;
  Handle<Text> policyLinkText;

 private:
  void ShowPage(const Node* page);
  void NameThePolicy(const std::string& address);
  void Answer(bool consents);

  TEMPLATE_FIELDS(ConsentPopup, Component, closeButton, contentHolder1, contentHolder2, policyLinkText,
                  YesButtonPressed, NoButtonPressed, BackButtonPressed, AgreeButtonPressed,
                  PrivacyPolicyURLButtonPressed, CloseButtonPressed)
};

}  // namespace tindlewick
