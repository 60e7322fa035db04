#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "scenes/popups/UIMessage.h"

namespace tindlewick {

/// What a table shows on its message line: the machine's name and the hints in turn, from a while after the table
/// opens and after each round; the top prize's text. While progress does not reach the disk the line says so instead,
/// through rounds too, and once it does again it says that for a while before it goes on.
class MessageLine {
 public:
  static constexpr const char* kTopPrize = "MEGA JACKPOT!!!";
  static constexpr const char* kNotSaved = "PROGRESS IS NOT BEING SAVED";
  static constexpr const char* kSavedAgain = "PROGRESS IS SAVED AGAIN";
  /// Long enough to be read.
  static constexpr float kSavedAgainSeconds = 3;

  /// Hides the line and shows its turns after `seconds`. `host` runs the waits and hears whether progress is saved.
  void SetUp(Component& host, UIMessage& line, const std::string& modeName, float seconds);
  /// The turns begin after `seconds`, in place of any that were to begin earlier.
  void ShowAfter(float seconds);
  /// Hides the line, and the turns that were to begin do not.
  void Stop();
  /// Until the next round.
  void ShowTopPrize();

 private:
  /// What the line shows when it has no news of saving.
  enum class Shows { Nothing, Turns, TopPrize };

  void Show(Shows shows);
  /// The news of saving, or else what is to be shown.
  void Refresh();
  void TellOfSaving(bool failing);
  Routine ShowLater(float seconds);
  Routine TellSavedAgain();

  Component* host_ = nullptr;
  Handle<UIMessage> line_;
  Shows shows_ = Shows::Nothing;
  /// The wait for the turns.
  RoutineId showMessage = RoutineId::None;
  /// While it runs, the line tells that progress is saved again.
  RoutineId savedAgain_ = RoutineId::None;
};

}  // namespace tindlewick
