#pragma once

#include <boost/describe/enum.hpp>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/platform/DataFolderLock.h"
#include "helpers/Clock.h"
#include "helpers/Delegate.h"

namespace tindlewick {

class AssetSource;
class AudioDevice;
class Desktop;
class DrawList;
class Fonts;
class HttpClient;
class Input;
class Node;
class Settings;
class Sprite;
class StoredSettings;
struct InputEvent;
struct Picture;

/// What the app believes it runs on: the setting "app.platform".
BOOST_DEFINE_ENUM_CLASS(Platform, Android, FireOS, iOS, macOS, Editor)

struct EngineOptions {
  /// The build's assets folder.
  std::filesystem::path assetFolder;
  /// Searched for resources before the app's own.
  std::vector<std::filesystem::path> extraResourceFolders;
  std::filesystem::path dataFolder;
  Vec2 screenSize{1334, 750};
  /// No window and no sound, for tests and the gallery. Frames still build their draw list.
  bool headless = false;
};

/// The running app: the frame, the scene, and the platform's services. Main thread only, but for Post.
class Engine {
 public:
  static Engine& I();
  static bool IsRunning();

  /// Throws std::runtime_error, in one line, when the settings or the display will not do, or the data folder cannot be
  /// written or is in use by another game (DataFolderLock).
  Engine(EngineOptions options, Settings settings);
  /// An orderly quit: the quit hooks, `onQuit`, `onSave`, the scene's destruction, and `onSave` once more.
  ~Engine();

  /// Runs frames until a quit is asked for, sleeping between them.
  void Run();
  /// One frame: input and answers from other threads, starts, updates, routines and tweens, late updates, drawing,
  /// end-of-frame waits, destruction, and the change of scene if one was asked for.
  void Frame();
  /// Ends Run after this frame.
  void Quit() { isQuitting_ = true; }
  bool IsQuitting() const { return isQuitting_; }

  /// Runs the action on the main thread at the start of the next frame. Any thread may call it.
  void Post(Action action);
  /// Takes an event as if it came from the window.
  void Inject(const InputEvent& event);

  /// Replaces the scene by "Scenes/<name>" at the end of this frame. One that cannot be loaded is logged, and the
  /// present one stays.
  void LoadScene(std::string name) { nextScene_ = std::move(name); }
  /// The same at once, for the first scene; throws when it cannot be loaded.
  void LoadSceneNow(const std::string& name);
  const std::string& SceneName() const { return sceneName_; }
  /// Reads a scene that is about to be loaded and expands its styles, so that its loading, in the frame after
  /// `LoadScene`, only builds its nodes. Throws as loading would.
  void PrepareScene(const std::string& name);

  /// In pixels.
  Vec2 ScreenSize() const { return options_.screenSize; }
  /// Has the sheets of sprites that are about to be seen decoded ahead by a worker, one after another, at the size at
  /// which they are drawn `pixelsPerUnit` screen pixels to a unit of the sprite and smaller, so that their first
  /// drawing does not stall a frame. The window keeps a sheet that was asked for, so that a screen that comes back
  /// after a while does not wait for it either. Without a window nothing is done: captures decode what they draw.
  /// For an image drawn through a material, the sprites are those of `Shaders::SheetsOf`.
  void PrepareSheets(std::span<const Sprite> sprites, float pixelsPerUnit);
  /// The same for sprites to be drawn at their own size under `where`.
  void PrepareSheets(std::span<const Sprite> sprites, const Node& where);
  /// The screen as it was last drawn.
  Picture CaptureScreen();
  const DrawList& LastDrawList() const;

  Platform GetPlatform() const { return platform_; }
  bool IsMobile() const { return platform_ != Platform::macOS && platform_ != Platform::Editor; }
  bool IsAndroid() const { return platform_ == Platform::Android || platform_ == Platform::FireOS; }
  /// The setting "app.deviceModel".
  std::string DeviceModel() const;
  bool HasFocus() const { return hasFocus_; }
  Clock::Duration FramePeriod() const;
  void KeepScreenAwake(bool keep);
  /// The platform's persistent data folder, and the folder of the read-only files that ship with the app.
  const std::filesystem::path& DataFolder() const { return options_.dataFolder; }
  const std::filesystem::path& AssetFolder() const { return options_.assetFolder; }

  const Settings& GetSettings() const;
  StoredSettings& Stored();
  AssetSource& Resources();
  HttpClient& Http();
  AudioDevice& Audio();
  Desktop& GetDesktop();
  Fonts& GetFonts();
  Input& GetInput();

  int targetFrameRate = 60;
  /// Without it, game time stands still while the window is minimised.
  bool runInBackground = false;

  /// Write what is pending: raised when the app is paused, loses focus or quits, after the components' own hooks.
  /// The stored settings are saved right after it, and about once a second besides; then the app waits for the
  /// FileWriter.
  Event<> onSave;
  /// Stop and join threads of your own here: every service is still there. The worker pool is joined right after.
  Event<> onQuit;

 private:
  struct Services;

  void TakeEvents();
  void Apply(const InputEvent& event);
  void Draw();
  void DoChores();
  void SaveAll();
  /// At a quit: a line of what does not reach the disk.
  static void TellWhatIsNotSaved();

  EngineOptions options_;
  /// Held to the end, after the last save.
  DataFolderLock folderLock_;
  Platform platform_;
  std::unique_ptr<Services> services_;
  std::string sceneName_;
  std::string nextScene_;
  Clock::Duration lastFrame_;
  double nextAutosave_ = 0;
  double nextTextureSweep_ = 0;
  bool hasFocus_ = true;
  bool isPaused_ = false;
  bool isQuitting_ = false;
};

/// Lets templates use the engine's own components.
void RegisterEngineComponents();

/// The engine's stored settings, which the scenes read and write from everywhere.
inline StoredSettings& Stored() { return Engine::I().Stored(); }

}  // namespace tindlewick
