#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "scenes/popups/UIMessage.h"

namespace tindlewick {

/// What a table shows on its message line: the machine's name and the hints in turn, from a while after the table
/// opens and after each round; the top prize's text; and, while progress does not reach the disk, that in place of
/// the hints.
class MessageLine {
 public:
  static constexpr const char* kTopPrize = "MEGA JACKPOT!!!";
  static constexpr const char* kNotSaved = "PROGRESS IS NOT BEING SAVED";
  static constexpr const char* kSavedAgain = "PROGRESS IS SAVED AGAIN";

  /// Hides the line and shows its turns after `seconds`. `host` runs the waits and hears whether progress is saved.
  void SetUp(Component& host, UIMessage& line, const std::string& modeName, float seconds);
  /// The turns begin after `seconds`, in place of any that were to begin earlier.
  void ShowAfter(float seconds);
  /// Hides the line, and the turns that were to begin do not.
  void Stop();
  /// Until the next round.
  void ShowTopPrize();

 private:
  void TellOfSaving(bool failing);
  Routine ShowLater(float seconds);

  Component* host_ = nullptr;
  Handle<UIMessage> line_;
  /// The wait for the turns.
  RoutineId showMessage = RoutineId::None;
};

}  // namespace tindlewick
