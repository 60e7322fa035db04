/*
 * Runs the app inside the test's process on an Xvfb display and works it through X: xdotool sends
 * mouse and keys, Xlib sends the close message and fetches the pixels. Frames advance only through
 * RunFrame, so every wait is a loop of frames that checks a condition. A VirtualDisplay has to be
 * built before the RealWindow, because it sets the environment variables from which SDL and Xlib
 * learn the display.
 */
#include "RealWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

#include "support/Shell.h"
#include "support/Sight.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;
using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

Connection Connect() { return {XOpenDisplay(nullptr), XCloseDisplay}; }

::Window TheWindow() { return std::stoul(Shell("timeout 30 xdotool search --sync --name '^Tindlewick$'").output); }

}  // namespace

VirtualDisplay::VirtualDisplay() {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  server_ = fork();
  if (server_ == 0) {
    // The kernel then ends the server even if the test dies without running the destructor; the
    // setting survives the exec.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    const std::string report = std::to_string(ends[1]);
    // With -displayfd the server picks a free display itself and writes its number to the
    // inherited pipe, so tests running side by side do not collide.
    execlp("Xvfb", "Xvfb", "-displayfd", report.c_str(), "-screen", "0", "1920x1080x24", "-noreset", nullptr);
    _exit(EXIT_FAILURE);
  }
  // While this process held the writing end, the loop below would wait forever for a server that
  // exits without reporting.
  close(ends[1]);
  std::string name = ":";
  // A report of "7" and a newline gives ":7"; if the pipe ends first, the name stays ":" and the
  // constructor throws.
  for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
  close(ends[0]);
  if (name == ":") throw std::runtime_error("Xvfb has not started");
  setenv("DISPLAY", name.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

VirtualDisplay::~VirtualDisplay() {
  kill(server_, SIGTERM);
  // Waiting reaps the child, so no zombie is left behind.
  waitpid(server_, nullptr, 0);
}

RealWindow::RealWindow(const std::filesystem::path& dataFolder, const std::string& scene)
    : app_({{.extraResourceFolders = {TestResources()}, .dataFolder = dataFolder}}) {
  app_.engine.LoadSceneNow(scene);
  RunFrame();
}

void RealWindow::RunUntil(const std::function<bool()>& condition) {
  for (const auto end = std::chrono::steady_clock::now() + 60s; !condition(); RunFrame()) {
    if (std::chrono::steady_clock::now() > end) throw std::runtime_error("waited a minute in vain");
  }
}

void RealWindow::Click(std::string_view path) {
  // A control that is still flying in would be gone from under the mouse.
  Vec2 last(-1);
  RunUntil([&] {
    // `exchange` hands back the middle from the previous check and stores the present one, so the
    // control must be tappable and unmoved over a frame. The starting value of -1 keeps the first
    // check from passing.
    return Sight::CanTap(path) && std::exchange(last, MiddleOf(Sight::Find(path))) == MiddleOf(Sight::Find(path));
  });
  MoveMouseOver(path);
  Xdotool("click 1");
}

void RealWindow::MoveMouseOver(std::string_view path) {
  const glm::ivec2 point = MiddleOf(Sight::Find(path));
  // The engine counts y from the bottom and X from the top: in a window 750 high, y 100 becomes
  // 650.
  Xdotool(fmt::format("mousemove --window $W {} {}", point.x, static_cast<int>(app_.engine.ScreenSize().y) - point.y));
}

void RealWindow::Xdotool(const std::string& command) {
  // The shell variable is set in the same command line, so "$W" in the command expands to the
  // window's id.
  const ShellResult result = Shell(fmt::format("W={}; xdotool {}", TheWindow(), command));
  if (result.status != 0) throw std::runtime_error("xdotool " + command + ": " + result.output);
  RunFrame();
  RunFrame();
}

void RealWindow::Close() {
  const Connection display = Connect();
  XEvent event{};
  event.xclient = {.type = ClientMessage,
                   .window = TheWindow(),
                   .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                   .format = 32};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
  // This pushes the event out to the server; left in the connection's buffer, it might not arrive
  // while the frames below run.
  XSync(display.get(), False);
  RunUntil([this] { return app_.engine.IsQuitting(); });
}

Picture RealWindow::Screenshot() {
  const Connection display = Connect();
  const glm::ivec2 size = app_.engine.ScreenSize();
  XImage* const image = XGetImage(display.get(), TheWindow(), 0, 0, size.x, size.y, AllPlanes, ZPixmap);
  Picture picture = Picture::Filled(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const unsigned long rgb = XGetPixel(image, x, y);
      // Red sits in the third byte, green in the second and blue in the lowest, so 0x336699
      // becomes 51, 102, 153; the casts drop the higher bits.
      picture.At(x, y) = {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
    }
  }
  XDestroyImage(image);
  return picture;
}

void RealWindow::RunFrame() {
  Clock::Current().Sleep(10ms);
  app_.engine.Frame();
}

}  // namespace tindlewick
