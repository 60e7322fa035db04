#include "scenes/game/MessageLine.h"

#include "engine/platform/SaveHealth.h"

namespace tindlewick {

void MessageLine::SetUp(Component& host, UIMessage& line, const std::string& modeName, float seconds) {
  host_ = &host;
  line_ = &line;
  line.Init(modeName);
  line.Hide();
  ShowAfter(seconds);
  SaveHealth::OnChange().Add(&host, [this](bool failing) { TellOfSaving(failing); });
  if (SaveHealth::IsFailing()) TellOfSaving(true);
}

void MessageLine::ShowAfter(float seconds) {
  host_->StopRoutine(showMessage);
  showMessage = host_->StartRoutine(ShowLater(seconds));
}

void MessageLine::Stop() {
  host_->StopRoutine(showMessage);
  line_->Hide();
}

void MessageLine::ShowTopPrize() {
  Stop();
  line_->Show(kTopPrize);
}

void MessageLine::TellOfSaving(bool failing) {
  if (!failing) return line_->Show(kSavedAgain);
  host_->StopRoutine(showMessage);
  line_->Show(kNotSaved);
}

Routine MessageLine::ShowLater(float seconds) {
  co_await Seconds(seconds);
  // While progress is not saved, the line says so rather than its hints.
  SaveHealth::IsFailing() ? line_->Show(kNotSaved) : line_->Show();
}

}  // namespace tindlewick
