#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/Clock.h"
#include "helpers/Delegate.h"

namespace tindlewick {

enum class Reachability { None, Carrier, LocalArea };

/// What the app asks of the system around its window. Main thread only.
class Desktop {
 public:
  /// Told, in a frame after the asking, that an address could not be opened.
  using Failure = Delegate<void()>;

  /// How long an opener may run before it counts as having opened the page.
  static constexpr std::chrono::seconds kOpenerPatience{10};

  Desktop() = default;
  /// The system opener is bound to this desktop.
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  /// The app's own folder under $XDG_DATA_HOME or ~/.local/share. It is not created. Throws when neither is known.
  static std::filesystem::path DataFolder(std::string_view appName);
  /// The folder that holds the running program.
  static std::filesystem::path ProgramFolder();
  /// The player's language, as in "pt-BR" or "de"; "en-US" when none is set.
  static std::string SystemLanguage();
  /// That of the first network interface other than loopback, as hexadecimal digits; empty when there is none.
  static std::string HardwareAddress();

  /// The clipboard needs the window: without one it stays empty.
  static std::string Clipboard();
  static void SetClipboard(const std::string& text);

  /// Opens a web, mail or store address outside the app, without waiting. Any other address is refused with a warning.
  /// `onFailure` runs from `TakeAnswers` when the address was refused, when no opener could be started, or when the
  /// opener ended in failure, as xdg-open does where it finds no browser. An opener that is still running after
  /// `kOpenerPatience` has shown the page: a browser that it started may keep it running for as long as it is open.
  void OpenAddress(const std::string& address, Failure onFailure = {});
  /// The address as a player would type it elsewhere: a mail link gives the mail address alone.
  static std::string Readable(const std::string& address);
  /// Delivers the failures of the openings that have ended. The frame calls it among the answers of other threads.
  void TakeAnswers();

  /// Whether some interface other than loopback is up. Cheap enough for every frame: an answer serves for two seconds.
  Reachability Network();

  /// Receives each accepted address and calls the failure, then or later, when it cannot be opened. Tests replace it.
  Delegate<void(const std::string&, const Failure&)> opener{this, &Desktop::OpenWithSystem};
  /// Shows a title and a text through the desktop's notification service, where there is one. Unset in a headless run.
  Delegate<void(const std::string&, const std::string&)> notifier = &NotifyWithSystem;
  /// When set, the answer of `Network` in place of the machine's.
  std::optional<Reachability> simulatedNetwork;

 private:
  /// An opener that is still running. Its failure is told until it has run for `kOpenerPatience`.
  struct Opening {
    int child = 0;
    Clock::Duration givenUpAt{};
    Failure onFailure;
  };

  void OpenWithSystem(const std::string& address, const Failure& onFailure);
  /// Whether the opening has ended, after telling a failure.
  bool Ended(Opening& opening, Clock::Duration now);
  static void NotifyWithSystem(const std::string& title, const std::string& text);

  Reachability network_ = Reachability::None;
  Clock::Duration networkValidUntil_ = Clock::Duration::min();
  std::vector<Opening> openings_;
  std::vector<Failure> failures_;
};

}  // namespace tindlewick
