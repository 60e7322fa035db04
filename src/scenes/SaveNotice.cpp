/*
 * Shows a warning while saving fails, and a passing line once it works again.
 */
#include "scenes/SaveNotice.h"

#include "engine/platform/SaveHealth.h"
#include "engine/templates/Bindings.h"
#include "scenes/game/MessageLine.h"

namespace tindlewick {

void SaveNotice::OnCreate() {
  RequireBindings(*this);
  noticeText->text.clear();
  SaveHealth::OnChange().Add(this, [this](bool failing) { TellOfSaving(failing); });
}

void SaveNotice::OnStart() {
  // A failure that began before this screen subscribed is no change to it, so the state is asked
  // for once.
  if (SaveHealth::IsFailing()) TellOfSaving(true);
}

void SaveNotice::TellOfSaving(bool failing) {
  // A clearing still due from an earlier recovery would wipe the new warning.
  StopRoutine(clear_);
  noticeText->text = failing ? MessageLine::kNotSaved : MessageLine::kSavedAgain;
  clear_ = failing ? RoutineId::None : StartRoutine(ClearLater());
}

Routine SaveNotice::ClearLater() {
  co_await Seconds(MessageLine::kSavedAgainSeconds);
  clear_ = RoutineId::None;
  noticeText->text.clear();
}

}  // namespace tindlewick
