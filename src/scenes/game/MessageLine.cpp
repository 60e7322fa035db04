/*
 * Decides which text one line carries by ranking three sources: failing saves come first, then the
 * short notice that saving works again, then the state last set by Show. Each change ends in
 * Refresh, which works the text out afresh, so no event has to restore what another one covered.
 */
#include "scenes/game/MessageLine.h"

#include "engine/platform/SaveHealth.h"

namespace tindlewick {

void MessageLine::SetUp(Component& host, UIMessage& line, const std::string& modeName, float seconds) {
  host_ = &host;
  line_ = &line;
  line.Init(modeName);
  Show(Shows::Nothing);
  ShowAfter(seconds);
  SaveHealth::OnChange().Add(&host, [this](bool failing) { TellOfSaving(failing); });
}

void MessageLine::ShowAfter(float seconds) {
  host_->StopRoutine(showMessage);
  showMessage = host_->StartRoutine(ShowLater(seconds));
}

void MessageLine::Stop() {
  host_->StopRoutine(showMessage);
  Show(Shows::Nothing);
}

void MessageLine::ShowTopPrize() {
  host_->StopRoutine(showMessage);
  Show(Shows::TopPrize);
}

void MessageLine::Show(Shows shows) {
  shows_ = shows;
  Refresh();
}

void MessageLine::Refresh() {
  if (SaveHealth::IsFailing()) return line_->Show(kNotSaved);
  if (host_->IsRunning(savedAgain_)) return line_->Show(kSavedAgain);
  switch (shows_) {
    case Shows::Nothing: return line_->Hide();
    case Shows::Turns: return line_->Show();
    case Shows::TopPrize: return line_->Show(kTopPrize);
  }
}

void MessageLine::TellOfSaving(bool failing) {
  // A failure during the notice cancels it, and another recovery starts its time anew.
  host_->StopRoutine(savedAgain_);
  savedAgain_ = failing ? RoutineId::None : host_->StartRoutine(TellSavedAgain());
  Refresh();
}

Routine MessageLine::ShowLater(float seconds) {
  co_await Seconds(seconds);
  Show(Shows::Turns);
}

Routine MessageLine::TellSavedAgain() {
  co_await Seconds(kSavedAgainSeconds);
  // This routine has not ended yet, so the id is cleared before Refresh asks whether it runs.
  savedAgain_ = RoutineId::None;
  Refresh();
}

}  // namespace tindlewick
