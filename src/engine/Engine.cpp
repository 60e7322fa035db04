/*
 * Owns the services of the running game and drives it frame by frame. The constructor secures the
 * data folder, builds the services and then makes itself known as the instance; Run repeats Frame
 * until a quit; the destructor saves and takes things down in a fixed order. A frame takes events
 * and posted actions first, then updates and draws, and ends with a scene change and chores. Post
 * takes a lock, so other threads may use it to bring work to the thread that runs the frames.
 */
#include "engine/Engine.h"

#include <malloc.h>
#include <unistd.h>

#include <boost/describe/enum_from_string.hpp>
#include <mutex>

#include "engine/animation/Tween.h"
#include "engine/assets/AssetSource.h"
#include "engine/audio/AudioDevice.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Rasterizer.h"
#include "engine/draw/SheetPreparer.h"
#include "engine/draw/Sprite.h"
#include "engine/http/HttpClient.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveHealth.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoredSettings.h"
#include "engine/platform/Window.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "helpers/FileWriter.h"
#include "helpers/ThreadHelper.h"

namespace tindlewick {
namespace {

namespace fs = std::filesystem;

constexpr Pixel kGround{6, 13, 46, 255};
constexpr double kAutosaveSeconds = 1;
constexpr double kTextureSweepSeconds = 60;
/// Blocks from this size on are mapped on their own, see KeepPicturesOutOfTheHeap.
constexpr int kLeastMappedBlock = 1 << 20;

// Set at the end of the constructor and cleared at the end of the destructor; outside that span
// Engine::I() throws.
Engine* instance = nullptr;

Platform PlatformOf(const Settings& settings) {
  Platform platform{};
  if (boost::describe::enum_from_string(settings.Text("app.platform").c_str(), platform)) return platform;
  throw std::runtime_error("the setting app.platform must be Android, FireOS, iOS, macOS or Editor");
}

/// A sheet is decoded at full size, halved and let go, often on a worker. Were such blocks left to the heap, each
/// thread's heap would keep the largest that it once held, some 30 MB in all; mapped on their own, freeing one gives
/// its memory back at once.
void KeepPicturesOutOfTheHeap() {
#ifdef __GLIBC__
  // Left alone, glibc raises this threshold when a mapped block is freed, and later blocks of that
  // size would go to the heap. Setting it by hand stops that.
  mallopt(M_MMAP_THRESHOLD, kLeastMappedBlock);
#endif
}

[[noreturn]] void FailToWrite(const fs::path& folder, const std::error_code& error) {
  throw std::runtime_error("cannot write to the data folder " + folder.string() + ": " + error.message());
}

/// Made when missing; a folder that is there is left as it is.
fs::path MadeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) FailToWrite(folder, error);
  // Absolute, so that a later change of the working directory does not move the saves.
  return fs::absolute(folder);
}

/// Before anything is written there: a game that is refused the folder leaves it as it was.
DataFolderLock TakeFolder(const fs::path& folder) {
  // Only a std::system_error is taken as a missing lock; another exception goes on and ends the
  // start.
  try {
    return DataFolderLock(folder);
  } catch (const std::system_error& error) {
    // A file system without locks, such as one over the network, keeps nobody from playing.
    Log::Warning(std::string(error.what()) + ", so another game could use it at the same time");
    return {};
  }
}

/// Makes sure by trying, since permissions say nothing of a read-only or a full disk.
void ProbeWriting(const fs::path& folder) {
  std::string probe = (folder / ".probe-XXXXXX").string();
  // The X's are replaced in place, which needs a writable string, and the name is a new one, so no
  // existing file is touched.
  const int file = mkstemp(probe.data());
  if (file < 0) FailToWrite(folder, std::error_code(errno, std::generic_category()));
  close(file);
  unlink(probe.c_str());
}

std::unique_ptr<AssetSource> OpenResources(const EngineOptions& options) {
  std::vector<fs::path> folders = options.extraResourceFolders;
  folders.insert(folders.end(), {options.assetFolder / "resources", options.assetFolder / "baked"});
  return AssetSource::FromFolders(std::move(folders));
}

}  // namespace

// Members are built in the order below and destroyed in reverse. The settings come first because
// the window's title is read from them, and the sheets come after the window that they refer to.
struct Engine::Services {
  Services(const EngineOptions& options, Settings appSettings)
      : settings(std::move(appSettings)),
        window(options.headless ? nullptr : new Window(settings.Text("app.productName"), options.screenSize)),
        stored(options.dataFolder / "stored-settings.txt"),
        audio(options.headless ? AudioDevice::Output::Silent : AudioDevice::Output::Speakers),
        fonts(options.assetFolder / "fonts"),
        resources(OpenResources(options)) {
    // Stays null without a window, which PrepareSheets and Draw check for.
    if (window) sheets = std::make_unique<SheetPreparer>(*window);
  }

  Settings settings;
  std::unique_ptr<Window> window;
  std::unique_ptr<SheetPreparer> sheets;
  StoredSettings stored;
  Desktop desktop;
  HttpClient http;
  AudioDevice audio;
  Fonts fonts;
  World world;
  std::unique_ptr<AssetSource> resources;
  Input input;

  SceneWalk walk;
  DrawList drawList;
  Rasterizer rasterizer;

  std::vector<InputEvent> events;
  // Guards the posted actions alone; the events have no lock.
  std::mutex postLock;
  std::vector<Action> posted;
};

Engine& Engine::I() {
  if (!instance) throw std::logic_error("the engine is not running");
  return *instance;
}

bool Engine::IsRunning() { return instance != nullptr; }

Input& Input::I() { return Engine::I().GetInput(); }

// The platform is read before the body moves the settings away, and a faulty one throws before the
// data folder is touched.
Engine::Engine(EngineOptions options, Settings settings)
    : options_(std::move(options)), platform_(PlatformOf(settings)) {
  Log::KeepLines();
  KeepPicturesOutOfTheHeap();
  options_.dataFolder = MadeFolder(options_.dataFolder);
  folderLock_ = TakeFolder(options_.dataFolder);
  ProbeWriting(options_.dataFolder);
  services_ = std::make_unique<Services>(options_, std::move(settings));
  // The window may have got another size than it was asked for.
  if (services_->window) options_.screenSize = services_->window->PixelSize();
  if (options_.headless) services_->desktop.notifier = nullptr;
  // Taken after the services are built, so the first frame does not count the time that took.
  lastFrame_ = Clock::Current().Monotonic();
  instance = this;
}

// The quit hooks come first, while everything still stands. The instance is cleared last because
// such hooks reach the engine through I(), as the notification tray does to find its file.
Engine::~Engine() {
  isQuitting_ = true;
  services_->world.TellQuit();
  Guarded(onQuit);
  // Joined before the log is drained and the saves are made, so that both take in what the threads
  // did last.
  ThreadHelper::JoinAll();
  Log::Drain();
  SaveAll();
  TellWhatIsNotSaved();
  services_->world.ClearAll();
  // Hooks that run during the clearing may change saves or make new objects; this save and the
  // second clearing take those in.
  SaveAll();
  services_->world.ClearAll();
  Tweens::Clear();
  services_.reset();
  instance = nullptr;
}

void Engine::Run() {
  Clock& clock = Clock::Current();
  for (Clock::Duration due = clock.Monotonic(); !isQuitting_;) {
    Frame();
    // At 60 frames a second a frame is due every 16.7 ms or so. One that takes 10 ms is followed
    // by a sleep of 6.7; one that takes 50 moves the due time to 50, so no burst of frames follows
    // to catch up.
    due = std::max(due + FramePeriod(), clock.Monotonic());
    if (!isQuitting_) clock.Sleep(due - clock.Monotonic());
  }
}

void Engine::Frame() {
  const Clock::Duration now = Clock::Current().Monotonic();
  // The last frame's time moves on during a pause too, so the first frame after it sees no jump.
  const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame_, now);
  Time::BeginFrame(isPaused_ && !runInBackground ? 0 : elapsed.count());
  TakeEvents();

  World& world = services_->world;
  // Run again after the updates and after the late updates, so that objects made in between have
  // started before the next step meets them.
  world.RunStarts();
  world.RunUpdates();
  world.Routines().ResumeDue();
  Tweens::Advance(Time::Delta());
  world.RunStarts();
  world.RunLateUpdates();
  world.RunStarts();
  Draw();
  // After drawing, so a routine that waits for this point can capture the frame just drawn.
  world.Routines().ResumeAtEndOfFrame();
  world.EndFrame();

  // Done here, when no update is running on the old scene. The name is emptied before the load: a
  // scene that fails is not tried again each frame, and one that is asked for during the load is
  // kept for the next.
  if (!nextScene_.empty()) Guarded([this] { LoadSceneNow(std::exchange(nextScene_, {})); });
  DoChores();
}

// The action runs in TakeEvents, never inside this call.
void Engine::Post(Action action) {
  const std::scoped_lock lock(services_->postLock);
  services_->posted.push_back(std::move(action));
}

void Engine::Inject(const InputEvent& event) { services_->events.push_back(event); }

void Engine::LoadSceneNow(const std::string& name) {
  // Built before the old scene is cleared, so an unknown name throws and leaves the old one in
  // place.
  Node* const holder = Resources().BuildScene("Scenes/" + name);
  if (!holder) throw std::runtime_error("there is no scene \"" + name + "\"");
  services_->world.ClearScene();
  sceneName_ = name;

  // The whole scene is in place, and sized, before the first of its hooks runs.
  for (Canvas* canvas : holder->GetAllInChildren<Canvas>(true)) canvas->Arrange();
  services_->world.Enter(holder->Children());
  // By now the children have to be with the world, as the holder served only to carry them.
  holder->DestroyNow();
}

void Engine::PrepareScene(const std::string& name) { Resources().PrepareScene("Scenes/" + name); }

void Engine::PrepareSheets(std::span<const Sprite> sprites, float pixelsPerUnit) {
  if (!services_->sheets) return;
  for (const Sprite& sprite : sprites) {
    if (sprite) services_->sheets->Prepare(sprite->texture, DrawingLevel(sprite, pixelsPerUnit));
  }
}

void Engine::PrepareSheets(std::span<const Sprite> sprites, const Node& where) {
  const Affine toWorld = where.LocalToWorld();
  // The longer axis decides: a node scaled by 2 and 0.5 asks for 2, so the sheet is sharp enough
  // for both.
  PrepareSheets(sprites, std::max(Length(toWorld.x), Length(toWorld.y)));
}

// Paints the last draw list without the window, so it works headless too.
Picture Engine::CaptureScreen() { return services_->rasterizer.Paint(services_->drawList, kGround); }

const DrawList& Engine::LastDrawList() const { return services_->drawList; }

// Rounded up, so that a second's worth of frames is never short of a second.
Clock::Duration Engine::FramePeriod() const {
  // A rate of 0 or less counts as 1, which also avoids a division by zero. Counted in nanoseconds,
  // 60 frames get 16,666,667 each, together just over a second.
  const int rate = std::max(targetFrameRate, 1);
  return (Clock::Duration(std::chrono::seconds(1)) + Clock::Duration(rate - 1)) / rate;
}

std::string Engine::DeviceModel() const { return GetSettings().Text("app.deviceModel"); }

void Engine::KeepScreenAwake(bool keep) {
  if (services_->window) services_->window->KeepScreenAwake(keep);
}

const Settings& Engine::GetSettings() const { return services_->settings; }
StoredSettings& Engine::Stored() { return services_->stored; }
AssetSource& Engine::Resources() { return *services_->resources; }
HttpClient& Engine::Http() { return services_->http; }
AudioDevice& Engine::Audio() { return services_->audio; }
Desktop& Engine::GetDesktop() { return services_->desktop; }
Fonts& Engine::GetFonts() { return services_->fonts; }
Input& Engine::GetInput() { return services_->input; }

void Engine::TakeEvents() {
  Services& services = *services_;
  if (services.window) services.window->Poll(services.events);
  services.input.BeginFrame();
  // Applying an event may inject another, which can move the vector's storage. The index and the
  // copy stay valid then, and the new event is still handled in this frame.
  for (std::size_t i = 0; i < services.events.size(); ++i) Apply(InputEvent(services.events[i]));
  services.events.clear();

  Log::Drain();
  Guarded(FileWriter::TakeEnded);
  services.http.Poll();
  services.audio.Update();
  Guarded([&services] { services.desktop.TakeAnswers(); });
  std::unique_lock lock(services.postLock);
  // Taken out under the lock but run without it, so an action may post again without a deadlock;
  // what it posts waits for the next frame.
  const std::vector<Action> posted = std::exchange(services.posted, {});
  lock.unlock();
  for (const Action& action : posted) Guarded(action);
}

void Engine::Apply(const InputEvent& event) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case InputEvent::Kind::Quit: isQuitting_ = true; break;
    case Resized: options_.screenSize = event.position; break;
    case FocusGained:
    case FocusLost:
      // A repeated event changes nothing: with the focus already held, another FocusGained finds
      // true on both sides and ends here.
      if (std::exchange(hasFocus_, event.kind == FocusGained) == (event.kind == FocusGained)) break;
      // The release of a touch may never arrive once the focus is gone.
      if (!hasFocus_) services_->input.CancelTouches();
      services_->world.TellFocus(hasFocus_);
      // After the hooks, so that what they change is saved as well.
      if (!hasFocus_) SaveAll();
      break;
    case Paused:
    case Resumed:
      if (std::exchange(isPaused_, event.kind == Paused) == (event.kind == Paused)) break;
      services_->world.TellPause(isPaused_);
      if (isPaused_) SaveAll();
      break;
    default: services_->input.Apply(event);
  }
}

void Engine::Draw() {
  Services& services = *services_;
  // Before the walk, so that this frame can already use what has been delivered.
  if (services.sheets) services.sheets->Deliver();
  services.drawList.Reset(ScreenSize());
  services.walk.Draw(*services.world.Stage(), services.drawList);
  // Only the presenting is left out when paused or headless; the draw list is built anyway, for
  // LastDrawList and CaptureScreen.
  if (services.window && !isPaused_) services.window->Present(services.drawList, kGround);
}

void Engine::DoChores() {
  const double now = Time::UnscaledNow();
  if (now >= nextAutosave_) {
    // Counted from now and not from the missed time, so a long gap leads to one save, not to
    // several.
    nextAutosave_ = now + kAutosaveSeconds;
    Stored().Save();
  }
  if (now >= nextTextureSweep_) {
    nextTextureSweep_ = now + kTextureSweepSeconds;
    services_->rasterizer.DropUnusedTextures();
    if (services_->window) services_->window->DropUnusedTextures();
  }
}

// Before the screens go, so that the log file still takes the line: the save after them flushes it.
void Engine::TellWhatIsNotSaved() {
  if (!SaveHealth::IsFailing()) return;
  std::string what;
  for (const std::string& failure : SaveHealth::WhatIsNotSaved()) what += (what.empty() ? "" : "; ") + failure;
  Log::Error("quitting with progress that is not saved: " + what);
}

void Engine::SaveAll() {
  // Listeners come first, so that what they put into the stored settings or hand to the file
  // writer is covered by the two steps below.
  Guarded(onSave);
  Stored().Save();
  // The app may be stopped for good once it is paused, and nothing is destroyed before its writes have ended.
  Guarded(FileWriter::Finish);
}

}  // namespace tindlewick
