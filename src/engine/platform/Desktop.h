#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "helpers/Clock.h"
#include "helpers/Delegate.h"

namespace tindlewick {

enum class Reachability { None, Carrier, LocalArea };

/// What the app asks of the system around its window. Main thread only.
class Desktop {
 public:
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
  bool OpenAddress(const std::string& address) const;

  /// Whether some interface other than loopback is up. Cheap enough for every frame: an answer serves for two seconds.
  Reachability Network();

  /// Receives each accepted address and tells whether it could be opened. Tests replace it.
  Delegate<bool(const std::string&)> opener = &OpenWithSystem;
  /// Shows a title and a text through the desktop's notification service, where there is one. Unset in a headless run.
  Delegate<void(const std::string&, const std::string&)> notifier = &NotifyWithSystem;
  /// When set, the answer of `Network` in place of the machine's.
  std::optional<Reachability> simulatedNetwork;

 private:
  static bool OpenWithSystem(const std::string& address);
  static void NotifyWithSystem(const std::string& title, const std::string& text);

  Reachability network_ = Reachability::None;
  Clock::Duration networkValidUntil_ = Clock::Duration::min();
};

}  // namespace tindlewick
