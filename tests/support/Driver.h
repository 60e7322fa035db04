#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "support/Sight.h"
#include "support/TempFolder.h"
#include "support/VirtualClock.h"

namespace tindlewick {

struct DriverOptions {
  /// The first scene. Without one there is a bare "Canvas/UIRoot", as the panel front end has.
  std::string scene;
  /// JSON laid over the shipped settings.
  std::string settings;
  /// A new temporary folder when empty.
  std::filesystem::path dataFolder;
  Vec2 screenSize{1334, 750};
  /// A window and sound, for measuring what they cost.
  bool hasWindow = false;
  std::uint64_t seed = 1;
  Clock::WallTime startTime = VirtualClock::kStart;
  /// Runs between the app's start and the first scene: the place to script a service or to prepare stored data.
  std::function<void()> prepare;
  /// As for ExpectError, from the start on.
  std::vector<std::string> expectedErrors;
};

/// Runs the real app without a display, on a virtual clock and a seeded generator, and plays it as a player does.
/// Whatever cannot be done throws, and so does the frame in which the app logs an error that was not expected.
/// An exception that the scheduler or the message bus swallows counts as such an error.
/// There is one to a process; see InOwnProcess for a restart. Its end is an orderly quit.
class Driver : public Trackable, public Sight {
 public:
  explicit Driver(const DriverOptions& options = {});
  ~Driver();

  // Time.

  void Step(int frames = 1);
  /// Steps through that much game time.
  void Wait(double seconds);
  /// Steps until the condition holds; throws when it has not after that much game time.
  void WaitUntil(const std::function<bool()>& condition, double limit = 30);
  /// The same for what happens in real time, such as a worker thread or a server. Frames are a millisecond apart.
  void WaitInRealTime(const std::function<bool()>& condition);
  void WaitFor(std::string_view path, double limit = 30);

  // Playing. Each of these steps at least one frame.

  /// Presses and lifts in the middle of the control; throws when it is hidden, covered or disabled.
  void Tap(std::string_view path) { Tap(Find(path)); }
  void Tap(const Node* control);
  void TapAt(Vec2 point);
  void Press(Vec2 point, int finger = 0);
  void MoveTo(Vec2 point, int finger = 0);
  void Release(Vec2 point, int finger = 0);
  void Drag(Vec2 from, Vec2 to, int frames = 6);
  void Wheel(Vec2 point, Vec2 notches);
  void PressBack();
  void Resize(Vec2 size);
  void SetFocus(bool hasFocus);
  void SetPaused(bool isPaused);
  /// An orderly quit now, after which the data folder can be looked at.
  void Quit();

  /// Copies the one <node> of the text under "Canvas/UIRoot", without stepping.
  Node* Show(std::string_view nodeXml);

  /// Lets errors whose text holds `fragment` pass; they are still listed in `errors`.
  void ExpectError(std::string fragment) { expectedErrors_.push_back(std::move(fragment)); }
  const std::filesystem::path& DataFolder() const { return dataFolder_; }

  VirtualClock clock;
  /// Each stepped frame ends once the FileWriter has written what it was handed, so that a write lands, however slow
  /// the disk, before the next frame: as it would on a fast one.
  bool waitsForWrites = true;
  /// Run before and after every frame that is stepped.
  Action beforeFrame;
  Action afterFrame;
  /// Oldest first: the clips that were started, the addresses opened outside the app, and what was logged.
  std::vector<std::string> sounds;
  std::vector<std::string> openedAddresses;
  /// Whether the desktop's opener opens them; false plays a machine without a browser.
  bool opensAddresses = true;
  std::vector<std::string> errors;
  std::vector<std::string> otherLogLines;
  /// What the desktop was asked to show, as "title: text".
  std::vector<std::string> notifications;

 private:
  void Record(const std::string& message, const std::string& stackTrace, LogType type);
  void Send(const InputEvent& event);
  void ThrowUnexpectedError();

  TempFolder ownFolder_;
  std::filesystem::path dataFolder_;
  std::vector<std::string> expectedErrors_;
  std::optional<std::string> unexpectedError_;
  std::optional<App> app_;
};

/// The text that the node at `path` shows.
std::string TextOf(Driver& app, std::string_view path);

}  // namespace tindlewick
