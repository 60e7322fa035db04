#include "services/consent/ConsentPopup.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"
#include "framework/definitions/ProjectDefine.h"
#include "services/consent/PrivacyConsentHandler.h"
#include "services/consent/TrackingConsent.h"

namespace tindlewick {

void ConsentPopup::Show(bool enableCloseButton) {
  closeButton->SetActive(enableCloseButton);
  GetNode()->SetActive(true);
  ShowContent1();
}

void ConsentPopup::OnUpdate() {
  if (Input::I().TakeBackPress()) CloseButtonPressed();
}

void ConsentPopup::YesButtonPressed() { Answer(true); }
void ConsentPopup::AgreeButtonPressed() { Answer(false); }

void ConsentPopup::PrivacyPolicyURLButtonPressed() {
  const std::string address = ProjectDefine::PolicyHttpUrl();
  Engine::I().GetDesktop().OpenAddress(address, {this, [this, address] { NameThePolicy(address); }});
}

void ConsentPopup::NameThePolicy(const std::string& address) {
  if (!policyLinkText) return;
  policyLinkText->text = "Not opened here. Visit " + Desktop::Readable(address);
  // The underline was drawn for the link's own words.
  if (Node* line = policyLinkText->GetNode()->Parent()->Find("Line")) line->SetActive(false);
}

void ConsentPopup::CloseButtonPressed() {
  if (closeButton->IsActive()) Hide();
}

void ConsentPopup::ShowPage(const Node* page) {
  contentHolder1->SetActive(page == contentHolder1);
  contentHolder2->SetActive(page == contentHolder2);
}

// Only a changed answer is reported, so a first refusal is reported to nobody.
void ConsentPopup::Answer(bool consents) {
  using enum PrivacyConsentHandler::UserConsentStates;
  const bool wasGiven = TrackingConsent::IsGiven();
  PrivacyConsentHandler::SaveUserConsentState(consents ? ConsentGivenYes : ConsentGivenNo);
  if (auto* handler = PrivacyConsentHandler::instance()) handler->ConsentReceived(consents != wasGiven);
  Hide();
}

}  // namespace tindlewick
