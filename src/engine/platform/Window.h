#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Rasterizer.h"
#include "engine/draw/TextureCache.h"
#include "engine/input/InputEvent.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace tindlewick {

/// The desktop window that plays the phone's screen.
class Window final : public SheetHolder {
 public:
  /// Throws std::runtime_error when there is no display.
  Window(const std::string& title, Vec2 size);
  ~Window();

  /// In real pixels, which on a high-DPI display are more than the window's own units.
  Vec2 PixelSize() const;
  /// Appends what has happened since the last call. SIGINT and SIGTERM arrive as Quit.
  void Poll(std::vector<InputEvent>& events);
  /// Shows the frame, unless it is the one already on show.
  void Present(const DrawList& list, Pixel ground);
  void DropUnusedTextures();
  void KeepScreenAwake(bool keep);

  bool Holds(const std::shared_ptr<const Texture>& texture, int level) override;
  void Adopt(const std::shared_ptr<const Texture>& texture, int level, std::vector<Picture> sizes) override;

 private:
  template <class T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  struct Video {
    Video();
    ~Video();
  };

  /// False when the frame could not be painted.
  bool DrawWithSdl(const DrawList& list, Pixel ground);
  /// False when the window has no surface to copy to.
  bool DrawInMemory(const DrawList& list, Pixel ground);
  void Translate(const SDL_Event& event, std::vector<InputEvent>& events);
  Vec2 FromWindow(int x, int y) const;
  Owned<SDL_Texture> Upload(const Picture& picture) const;
  /// The texture that keeps the frame on show, made anew at another size.
  SDL_Texture* FrameOnShow(Vec2 size);

  Video video_;
  Owned<SDL_Window> window_;
  /// None without a graphics card: SDL's own software triangles are unfiltered, and large ones crash it.
  Owned<SDL_Renderer> renderer_;
  TextureCache<Owned<SDL_Texture>> textures_;
  /// What the graphics card painted of the frame on show, which the next changes only where it differs.
  Owned<SDL_Texture> frame_{nullptr, nullptr};
  Vec2 frameSize_{0};
  Rasterizer rasterizer_;
  Picture painted_;
  DrawList onShow_;
};

}  // namespace tindlewick
