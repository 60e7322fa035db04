/*
 * Turns requests for packaged sheets into decoded pictures, one job at a time. `Prepare` queues
 * what is not yet covered, `StartNext` moves a job to `running_` with a worker task, and `Deliver`
 * hands the result to the holder and starts the next job. The worker touches only its texture and
 * the shared vector, so the queue needs no lock.
 */
#include "engine/draw/SheetPreparer.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/Log.h"

namespace tindlewick {

void SheetPreparer::Prepare(const std::shared_ptr<const Texture>& texture, int level) {
  if (!texture || !texture->IsPackaged() || holder_.Holds(texture, level)) return;
  // A job makes its own level and the smaller sizes: one at level 1 covers a request for level 2,
  // while a queued one at 2 is lowered to 1.
  const auto covers = [&](const Job& job) { return job.texture == texture && job.level <= level; };
  if ((task_.valid() && covers(running_)) || std::ranges::any_of(waiting_, covers)) return;
  const auto queued = std::ranges::find(waiting_, texture, &Job::texture);
  if (queued != waiting_.end()) {
    queued->level = level;
    return;
  }
  waiting_.push_back({texture, level});
  if (!task_.valid()) StartNext();
}

void SheetPreparer::Deliver() {
  if (!task_.valid() || task_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  try {
    // Rethrows what the worker threw, so a sheet that fails is logged and dropped and the queue
    // moves on.
    task_.get();
    holder_.Adopt(running_.texture, running_.level, std::move(*made_));
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  task_ = {};
  made_.reset();
  running_ = {};
  StartNext();
}

std::vector<Picture> SheetPreparer::Sizes(const Texture& texture, int level) {
  Picture picture = texture.Pixels();
  for (int step = 0; step < level; ++step) picture = picture.Halved();
  std::vector<Picture> sizes;
  sizes.reserve(Texture::kSmallestLevel - level + 1);
  sizes.push_back(std::move(picture));
  // Level 1 gives three pictures, for levels 1, 2 and 3.
  for (int step = level; step < Texture::kSmallestLevel; ++step) sizes.push_back(sizes.back().Halved());
  return sizes;
}

void SheetPreparer::StartNext() {
  while (!waiting_.empty()) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    // It may have been drawn meanwhile.
    if (holder_.Holds(job.texture, job.level)) continue;
    made_ = std::make_shared<std::vector<Picture>>();
    task_ = ThreadHelper::Spawn(
        [texture = job.texture, level = job.level, made = made_] { *made = Sizes(*texture, level); });
    running_ = std::move(job);
    return;
  }
}

}  // namespace tindlewick
