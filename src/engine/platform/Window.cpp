/*
 * Opens an SDL window, turns SDL's events into InputEvents and shows DrawLists. The constructor
 * settles how frames are painted: with a hardware renderer they are drawn through cached textures
 * into a kept render target, and without one renderer_ stays empty and the rasterizer paints in
 * memory, from where the pixels are copied to the window's surface. Both ways repaint only what
 * differs from onShow_, the last frame shown successfully. Whatever may spoil the window's
 * contents must therefore reset onShow_, as Translate does, or stale pixels would stay.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <csignal>
#include <glm/common.hpp>
#include <stdexcept>

namespace tindlewick {
namespace {

using enum InputEvent::Kind;

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 200;
// The finger id that mouse events carry, as they are passed on in the same form as touches.
constexpr std::int64_t kMouseFinger = -1;

// A type that a signal handler may write to. It is not cleared again, so once a signal has come
// each Poll adds a Quit.
volatile std::sig_atomic_t quitSignalled = 0;

[[noreturn]] void FailOfSdl(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

/// Without a display SDL falls back on a driver that shows nothing, which is only right when it was asked for.
bool FellBackOnNoDisplay() {
  // Needs a started video subsystem: before that SDL returns null here, which a string_view cannot
  // be made from.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

// Gives nothing for events without a counterpart, such as a move of the window; Translate still
// resets the frame on show for those.
std::optional<InputEvent::Kind> EventKindOf(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Resized;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED: return Paused;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Resumed;
    default: return std::nullopt;
  }
}

void UploadPart(const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>& copy, const Picture& edited,
                const Rect& area) {
  // Cutting the area to the picture keeps the pointer and the rows read below inside its pixels.
  const Rect part = area.Intersection({Vec2(0), Vec2(edited.width, edited.height)});
  if (part.IsEmpty() || !copy) return;
  const glm::ivec2 corner = part.min, size = part.Size();
  const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
  // The pointer starts at the part's corner, but the pitch is that of the whole picture: for a
  // part 10 wide in a picture 64 wide, SDL reads 10 pixels and then steps 64 on to the next row.
  SDL_UpdateTexture(copy.get(), &rect, &edited.At(corner.x, corner.y), edited.width * static_cast<int>(sizeof(Pixel)));
}

}  // namespace

Window::Video::Video() {
  // Set before SDL starts, because SDL installs its own handlers for SIGINT and SIGTERM only where
  // it finds the default ones.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { quitSignalled = 1; });
  // Otherwise SDL also makes up mouse events for touches, and one tap would arrive as two fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL holds the screen saver off by default; here that is left to KeepScreenAwake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __linux__
  // Looking for a Wayland display without a runtime folder only prints an error.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailOfSdl("there is no display");
  if (!FellBackOnNoDisplay()) return;
  // The destructor does not run for a constructor that throws, so the subsystem is shut down by
  // hand.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("there is no display to open a window on");
}

// video_ is the first member declared, so this runs after the renderer and the window are
// destroyed, which still need the subsystem.
Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, Vec2 size)
    : window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                               static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
              SDL_DestroyWindow),
      renderer_(window_ ? SDL_CreateRenderer(window_.get(), -1, 0) : nullptr, SDL_DestroyRenderer) {
  // The renderer is only tried when there is a window, so this one test covers both failures.
  if (!renderer_) FailOfSdl("cannot open a window");
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
  SDL_StopTextInput();
  SDL_RendererInfo info{};
  // A renderer that cannot be described counts as a software one. It has to go before DrawInMemory
  // asks for the window's surface, since SDL does not allow both on one window.
  if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) renderer_.reset();
}

Window::~Window() = default;

Vec2 Window::PixelSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
  // At least 1 by 1, even when SDL reports no area, so a frame of this size is never empty.
  return {std::max(width, 1), std::max(height, 1)};
}

void Window::Poll(std::vector<InputEvent>& events) {
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
  if (quitSignalled) events.push_back({Quit});
}

void Window::Present(const DrawList& list, Pixel ground) {
  // A frame paints only what changed, and a still screen nothing at all: what is on show stays in use all the same.
  if (renderer_) {
    for (const DrawList::Batch& batch : list.Batches()) {
      if (batch.texture) textures_.KeepInUse(batch.texture.get());
    }
  } else {
    rasterizer_.KeepInUse(list);
  }
  if (list.LooksLike(onShow_)) return;
  // After a frame that could not be shown, the next is shown whole.
  if (!(renderer_ ? DrawWithSdl(list, ground) : DrawInMemory(list, ground))) return onShow_.Reset(Vec2(0));
  // Remembered only after success, because the next frame is painted as the difference from this
  // one.
  onShow_ = list;
}

void Window::DropUnusedTextures() {
  textures_.DropUnused();
  rasterizer_.DropUnusedTextures();
}

bool Window::Holds(const std::shared_ptr<const Texture>& texture, int level) {
  return renderer_ ? textures_.Holds(texture, level) : rasterizer_.Holds(texture, level);
}

void Window::Adopt(const std::shared_ptr<const Texture>& texture, int level, std::vector<Picture> sizes) {
  if (!renderer_) return rasterizer_.Adopt(texture, level, std::move(sizes));
  // The cache is a template over what it holds, so the way to make an SDL texture is handed to it.
  textures_.Adopt(texture, level, std::move(sizes), [this](const Picture& picture) { return Upload(picture); });
}

// Only what changed since the frame on show is painted and copied: the rest of the picture and the window is that
// frame's already. After a change of the window, the frame on show is none, and the whole is.
bool Window::DrawInMemory(const DrawList& list, Pixel ground) {
  const std::vector<Rect> changes = list.ChangesFrom(onShow_);
  rasterizer_.Repaint(list, ground, changes, painted_);
  // Fetched anew for each frame, as a resize of the window makes the earlier surface invalid.
  SDL_Surface* const screen = SDL_GetWindowSurface(window_.get());
  if (!screen) return false;
  std::vector<SDL_Rect> copied;
  for (const Rect& change : changes) {
    const glm::ivec2 corner = change.min;
    // The picture and the surface can differ in size for a moment around a resize. With a picture
    // 800 wide and a surface 780 wide, a change from 700 to 800 is copied up to 780, and one that
    // starts at 785 is skipped.
    const glm::ivec2 end = glm::min(
        glm::ivec2(change.max), glm::ivec2(std::min(painted_.width, screen->w), std::min(painted_.height, screen->h)));
    if (end.x <= corner.x || end.y <= corner.y) continue;
    const int bytesPerPixel = screen->format->BytesPerPixel;
    // Converts from RGBA to whatever format the surface has. The target address is counted in
    // bytes: with a pitch of 3200 and 4 bytes per pixel, the corner (10, 20) lies at 20 * 3200 +
    // 10 * 4 = 64040.
    SDL_ConvertPixels(end.x - corner.x, end.y - corner.y, SDL_PIXELFORMAT_RGBA32, &painted_.At(corner.x, corner.y),
                      painted_.width * static_cast<int>(sizeof(Pixel)), screen->format->format,
                      static_cast<char*>(screen->pixels) + corner.y * screen->pitch + corner.x * bytesPerPixel,
                      screen->pitch);
    copied.push_back({corner.x, corner.y, end.x - corner.x, end.y - corner.y});
  }
  // Nothing to copy counts as shown. A failed update returns false, so Present forgets the frame
  // and the next one is shown whole.
  return copied.empty() ||
         SDL_UpdateWindowSurfaceRects(window_.get(), copied.data(), static_cast<int>(copied.size())) == 0;
}

// As in memory, only what changed is painted again, in the texture that keeps the frame on show, which then covers
// the window: a window without a graphics card paints every pixel of the frame on the processor.
bool Window::DrawWithSdl(const DrawList& list, Pixel ground) {
  SDL_Renderer* const renderer = renderer_.get();
  // Must be worked out before FrameOnShow, which brings frame_ and frameSize_ up to date. A new
  // texture has no defined contents, so then the whole screen is painted.
  const bool isNew = frameSize_ != list.ScreenSize() || !frame_;
  // The card takes the whole list again for each area, so the changes are painted as the one area that holds them.
  Rect change{Vec2(0), list.ScreenSize()};
  if (!isNew) {
    const std::vector<Rect> changes = list.ChangesFrom(onShow_);
    // No area differs, so the frame on show stands, and true lets Present remember this list.
    if (changes.empty()) return true;
    change = changes.front();
    for (const Rect& other : changes) change = change.Joined(other);
  }
  SDL_Texture* const frame = FrameOnShow(list.ScreenSize());
  if (!frame || SDL_SetRenderTarget(renderer, frame) != 0) return false;
  const auto clipTo = [renderer](const Rect& rect) {
    const glm::ivec2 corner = rect.min;
    const glm::ivec2 size = rect.Size();
    const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
    SDL_RenderSetClipRect(renderer, &clip);
    return clip;
  };
  const SDL_Rect area = clipTo(change);
  // Without blending the ground replaces the old pixels; blended, a translucent ground would let
  // the previous frame show through.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, ground.r, ground.g, ground.b, ground.a);
  SDL_RenderFillRect(renderer, &area);
  // Plain colour blends as the renderer's drawing does, a texture as its own mode says.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (const DrawList::Batch& batch : list.Batches()) {
    // Painting beyond the changed area would blend a second time over pixels that are kept: white
    // at half opacity over black gives 50% grey once, but 75% when repeated.
    const Rect clip = batch.clip.Intersection(change);
    if (clip.IsEmpty()) continue;
    clipTo(clip);
    const auto upload = [this](const Picture& picture) { return Upload(picture); };
    SDL_Texture* const texture =
        batch.texture ? textures_.Get(batch.texture, batch.level, upload, UploadPart).get() : nullptr;
    // Position, colour and texture coordinates lie together in each vertex, so all three pointers
    // step by the size of a vertex. The indices count from the start of the whole list, which is
    // why all vertices are passed for each batch.
    const DrawList::Vertex& first = list.Vertices().front();
    SDL_RenderGeometryRaw(renderer, texture, &first.position.x, sizeof first,
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof first, &first.uv.x, sizeof first,
                          static_cast<int>(list.Vertices().size()), &list.Indices()[batch.firstIndex], batch.indexCount,
                          sizeof(int));
  }
  // The target goes back to the window first, since the clip is then lifted for the window and the
  // copy can cover all of it.
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  // The window's back buffer is undefined after a present, so the whole kept frame is copied even
  // when little of it was repainted.
  SDL_RenderCopy(renderer, frame, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  return true;
}

SDL_Texture* Window::FrameOnShow(Vec2 size) {
  if (frame_ && frameSize_ == size) return frame_.get();
  frame_ = {SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                              static_cast<int>(size.x), static_cast<int>(size.y)),
            SDL_DestroyTexture};
  // Set even when the texture could not be made; the test of frame_ above makes the next call try
  // again.
  frameSize_ = size;
  // The copy to the window then replaces its pixels, whatever alpha the frame holds.
  if (frame_) SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
  return frame_.get();
}

void Window::KeepScreenAwake(bool keep) { keep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Window::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
  const auto touch = [&](InputEvent::Kind kind) {
    // SDL gives touches as fractions from the upper left corner, while events count pixels from
    // the lower left: (0.25, 0.1) on 1000 by 500 pixels becomes (250, 450).
    events.push_back({kind, Vec2(event.tfinger.x, 1 - event.tfinger.y) * PixelSize(), event.tfinger.fingerId});
  };
  const auto click = [&](InputEvent::Kind kind) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    events.push_back({kind, FromWindow(event.button.x, event.button.y), kMouseFinger});
  };
  switch (event.type) {
    case SDL_QUIT: return events.push_back({Quit});
    case SDL_FINGERDOWN: return touch(FingerDown);
    case SDL_FINGERMOTION: return touch(FingerMove);
    case SDL_FINGERUP: return touch(FingerUp);
    case SDL_MOUSEBUTTONDOWN: return click(FingerDown);
    case SDL_MOUSEBUTTONUP: return click(FingerUp);
    case SDL_MOUSEMOTION:
      // Sent with or without a button held, so a FingerMove of the mouse may come without a
      // FingerDown before it.
      return events.push_back({FingerMove, FromWindow(event.motion.x, event.motion.y), kMouseFinger});
    case SDL_MOUSEWHEEL:
      return events.push_back({Wheel, FromWindow(event.wheel.mouseX, event.wheel.mouseY), kMouseFinger,
                               Vec2(event.wheel.x, event.wheel.y)});
    case SDL_KEYDOWN:
      // Repeats of a held key are dropped, so one press gives one event. Escape stands in for the
      // back button.
      if (!event.key.repeat) events.push_back({event.key.keysym.sym == SDLK_ESCAPE ? BackDown : OtherKeyDown});
      return;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE) events.push_back({BackUp});
      return;
    case SDL_RENDER_DEVICE_RESET:
      // A device reset loses all textures, the cached ones included; the reset of targets below
      // loses only what was drawn into frame_.
      textures_.Clear();
      frame_.reset();
      return onShow_.Reset(Vec2(0));
    case SDL_RENDER_TARGETS_RESET: frame_.reset(); return onShow_.Reset(Vec2(0));
    case SDL_WINDOWEVENT:
      if (const auto kind = EventKindOf(event.window)) events.push_back({*kind, PixelSize()});
      // Also for events that are not passed on, as an exposed or resized window may have lost its
      // picture.
      return onShow_.Reset(Vec2(0));
    default: return;
  }
}

Vec2 Window::FromWindow(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // Flips y, takes the middle of the window's unit and scales to pixels: (10, 20) in a window of
  // 400 by 300 units and 800 by 600 pixels becomes (10.5, 279.5), then (21, 559).
  return (Vec2(x, height - 1 - y) + 0.5f) * PixelSize() / Vec2(width, height);
}

// Returns an empty pointer when SDL cannot make the texture.
Window::Owned<SDL_Texture> Window::Upload(const Picture& picture) const {
  Owned<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               picture.width, picture.height),
                             SDL_DestroyTexture);
  if (!texture) return texture;
  SDL_UpdateTexture(texture.get(), nullptr, picture.pixels.data(), picture.width * static_cast<int>(sizeof(Pixel)));
  // DrawWithSdl sets a blend mode for plain colour only, so a texture must carry its own.
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace tindlewick
