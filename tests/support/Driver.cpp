#include "support/Driver.h"

#include <fmt/core.h>

#include <thread>

#include "engine/assets/AssetSource.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "framework/Util.h"
#include "helpers/FileWriter.h"
#include "helpers/RandomHelper.h"
#include "support/SampleSlots.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;
using enum InputEvent::Kind;

/// That of the phones.
constexpr int kFrameRate = 30;
constexpr auto kLongestRealWait = 60s;

}  // namespace

Driver::Driver(const DriverOptions& options)
    : clock(options.startTime), dataFolder_(options.dataFolder.empty() ? ownFolder_.Path() : options.dataFolder) {
  static bool hasRun = false;
  // The flag is set by the first attempt, even one that fails later on.
  if (std::exchange(hasRun, true)) throw std::logic_error("the app starts once in a process: use InOwnProcess");
  // Listening starts before the app does, so errors during its start are noted too. They are
  // thrown by the first step, not here.
  Log::Stream().Add(this, &Driver::Record);
  Util::OnSwallowed().Add(this, [this](const std::string& text) { Record(text, {}, LogType::Exception); });
  RandomHelper::Seed(options.seed);
  // Has to be set before the app starts, because `Record` compares each message with the list as
  // it arrives.
  expectedErrors_ = options.expectedErrors;

  const EngineOptions engineOptions{.extraResourceFolders = {TestResources()},
                                    .dataFolder = dataFolder_,
                                    .screenSize = options.screenSize,
                                    .headless = !options.hasWindow};
  Engine& engine = app_.emplace(AppOptions{engineOptions, {}, options.settings}).engine;
  // The test resources hold the sample slot machine's screens.
  SampleSlots::RegisterComponents();
  engine.targetFrameRate = kFrameRate;
  engine.Audio().onPlay.Add(this, [this](const std::string& name, float, bool) { sounds.push_back(name); });
  engine.GetDesktop().simulatedNetwork = Reachability::LocalArea;
  engine.GetDesktop().opener = {this, [this](const std::string& address, const Desktop::Failure& onFailure) {
                                  openedAddresses.push_back(address);
                                  if (!opensAddresses) onFailure();
                                }};
  engine.GetDesktop().notifier = {this, [this](const std::string& title, const std::string& text) {
                                    notifications.push_back(title + ": " + text);
                                  }};
  if (options.prepare) options.prepare();
  engine.LoadSceneNow(options.scene.empty() ? "bare" : options.scene);
  if (waitsForWrites) FileWriter::Finish();
}

// Ends the app while all of the driver's members still exist; after `Quit` there is nothing left
// to end. Errors logged here are noted but not thrown.
Driver::~Driver() { app_.reset(); }

void Driver::Step(int frames) {
  for (; frames > 0; --frames) {
    // The clock moves first, so that the frame sees the new time. The error check stands before
    // `afterFrame`, which is therefore skipped for a frame that failed.
    clock.Advance(Engine::I().FramePeriod());
    beforeFrame();
    Engine::I().Frame();
    if (waitsForWrites) FileWriter::Finish();
    ThrowUnexpectedError();
    afterFrame();
  }
}

void Driver::Wait(double seconds) {
  // The small allowance keeps rounding in the summed frame times from adding a frame. Time passes
  // in whole frames: at 30 a second, 0.25 s takes 8 of them, and a wait of 0 takes none.
  for (const double end = Time::UnscaledNow() + seconds - 1e-6; Time::UnscaledNow() < end;) Step();
}

void Driver::WaitUntil(const std::function<bool()>& condition, double limit) {
  // The condition is asked before the first step and again before the limit is looked at, so one
  // that holds already costs no frame and one that comes true at the limit still passes.
  for (const double end = Time::UnscaledNow() + limit; !condition(); Step()) {
    if (Time::UnscaledNow() >= end) throw std::runtime_error(fmt::format("waited {} s in vain", limit));
  }
}

void Driver::WaitInRealTime(const std::function<bool()>& condition) {
  for (const auto end = std::chrono::steady_clock::now() + kLongestRealWait; !condition();) {
    if (std::chrono::steady_clock::now() > end) throw std::runtime_error("waited in vain, in real time");
    std::this_thread::sleep_for(1ms);
    // Game time moves by 1 ms a round, however long the sleep really took. These frames bypass
    // `Step`: the frame hooks do not run and file writes are not waited for.
    clock.Advance(1ms);
    Engine::I().Frame();
    ThrowUnexpectedError();
  }
}

void Driver::WaitFor(std::string_view path, double limit) {
  for (const double end = Time::UnscaledNow() + limit; !Sees(path) && Time::UnscaledNow() < end;) Step();
  // The loop ends on success as well as on time running out, so the path is looked for once more.
  if (!Sees(path)) throw std::runtime_error(fmt::format("\"{}\" has not come in {} s", path, limit));
}

void Driver::Tap(const Node* control) {
  if (const std::string why = Obstacle(control); !why.empty()) throw std::runtime_error(control->Path() + " " + why);
  TapAt(MiddleOf(control));
}

void Driver::TapAt(Vec2 point) {
  // Injected without a step, so that press and lift reach the app in the same frame.
  Engine::I().Inject({FingerDown, point});
  Release(point);
}

void Driver::Press(Vec2 point, int finger) { Send({FingerDown, point, finger}); }
void Driver::MoveTo(Vec2 point, int finger) { Send({FingerMove, point, finger}); }
void Driver::Release(Vec2 point, int finger) { Send({FingerUp, point, finger}); }

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // The last move lands exactly on `to`, as the fraction is then 1. With the press and the lift, a
  // drag takes `frames` + 2 frames.
  for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
  Release(to);
}

void Driver::Wheel(Vec2 point, Vec2 notches) { Send({InputEvent::Kind::Wheel, point, 0, notches}); }

void Driver::PressBack() {
  Send({BackDown});
  Send({BackUp});
}

void Driver::Resize(Vec2 size) { Send({Resized, size}); }
void Driver::SetFocus(bool hasFocus) { Send({hasFocus ? FocusGained : FocusLost}); }
void Driver::SetPaused(bool isPaused) { Send({isPaused ? Paused : Resumed}); }

void Driver::Quit() {
  app_.reset();
  // Errors logged while the app was ending are thrown here, since no further step would do so.
  ThrowUnexpectedError();
}

Node* Driver::Show(std::string_view nodeXml) {
  const Node* const loaded =
      Engine::I().Resources().ParseTemplate(fmt::format("<template>{}</template>", nodeXml), "test");
  return loaded->Instantiate(Find("Canvas/UIRoot"));
}

void Driver::Record(const std::string& message, const std::string&, LogType type) {
  if (type == LogType::Debug || type == LogType::Log || type == LogType::Warning) {
    return otherLogLines.push_back(message);
  }
  errors.push_back(message);
  const auto explains = [&](const std::string& fragment) { return message.find(fragment) != std::string::npos; };
  // Just the first unexpected error is kept for throwing, as later ones often follow from it;
  // `errors` has them all.
  if (!unexpectedError_ && std::ranges::none_of(expectedErrors_, explains)) unexpectedError_ = message;
}

void Driver::Send(const InputEvent& event) {
  Engine::I().Inject(event);
  Step();
}

void Driver::ThrowUnexpectedError() {
  // The error is cleared as it is thrown, so a test that catches it can go on stepping.
  if (unexpectedError_) throw std::runtime_error("the app logged an error: " + *std::exchange(unexpectedError_, {}));
}

std::string TextOf(Driver& app, std::string_view path) { return app.Find(path)->Get<Text>()->text; }

}  // namespace tindlewick
