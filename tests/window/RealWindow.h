#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "app/App.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Node.h"

namespace tindlewick {

/// An X server without a monitor, which is this process's display while it exists.
class VirtualDisplay {
 public:
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

 private:
  pid_t server_ = -1;
};

/// The real app in a real window, in real time, worked from outside with xdotool.
class RealWindow {
 public:
  RealWindow(const std::filesystem::path& dataFolder, const std::string& scene);

  /// Runs frames until the condition holds; throws after a minute.
  void RunUntil(const std::function<bool()>& condition);
  /// Waits until a tap would reach the control, then clicks it.
  void Click(std::string_view path);
  void MoveMouseOver(std::string_view path);
  /// Runs the xdotool command, in which "$W" is the window, and lets the app see what it did.
  void Xdotool(const std::string& command);
  /// Asks the window to close, as its close box does, and runs until the app quits.
  void Close();
  /// The window's pixels, as the X server has them.
  Picture Screenshot();

 private:
  void RunFrame();

  App app_;
};

}  // namespace tindlewick
