#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/draw/Texture.h"
#include "helpers/ThreadHelper.h"

namespace tindlewick {

/// A drawer's store of the textures it has made its own copies of.
class SheetHolder {
 public:
  /// Whether the texture is held at that level. One that is asked about is kept from then on, drawn or not.
  virtual bool Holds(const std::shared_ptr<const Texture>& texture, int level) = 0;
  /// Takes a packaged sheet at the sizes from `level` to `Texture::kSmallestLevel`, halved as a first drawing halves
  /// it, and keeps it.
  virtual void Adopt(const std::shared_ptr<const Texture>& texture, int level, std::vector<Picture> sizes) = 0;

 protected:
  ~SheetHolder() = default;
};

/// Decoding a large sheet takes some 30 ms, a whole frame, when it is first drawn. Sheets that are about to be seen
/// are therefore decoded ahead, one at a time on a worker, which leaves the main thread the other cores, and handed
/// to the holder between frames. Main thread only.
class SheetPreparer {
 public:
  explicit SheetPreparer(SheetHolder& holder) : holder_(holder) {}

  /// Makes the sheet at `level` and the smaller sizes, unless the holder has it already or it is on its way. A texture
  /// that is not packaged is left to its first drawing.
  void Prepare(const std::shared_ptr<const Texture>& texture, int level);
  /// Hands the holder the sheet that the worker has finished and starts the next. Never waits.
  void Deliver();
  /// Nothing is waiting or being made.
  bool IsIdle() const { return waiting_.empty() && !task_.valid(); }

  /// The sizes from `level` down, as the first drawing of a packaged sheet makes them. Any thread.
  static std::vector<Picture> Sizes(const Texture& texture, int level);

 private:
  struct Job {
    std::shared_ptr<const Texture> texture;
    int level = 0;
  };

  void StartNext();

  SheetHolder& holder_;
  std::deque<Job> waiting_;
  Job running_;
  /// Filled by the worker; read once `task_` is ready.
  std::shared_ptr<std::vector<Picture>> made_;
  ThreadHelper::Task task_;
};

}  // namespace tindlewick
