#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace tindlewick {

class Component;

/// Owns the started routines and resumes them, oldest first. A stopped routine is only marked, and freed by Sweep, so
/// a routine may stop itself or destroy its host.
class RoutineRunner {
 public:
  RoutineId Start(const Component& host, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& host);
  bool IsRunning(RoutineId id) const;
  std::size_t Count() const { return running_.size(); }

  void ResumeDue();
  void ResumeAtEndOfFrame();
  void Sweep();

 private:
  struct Running {
    RoutineId id;
    const Component* host;
    Routine routine;
    Routine::Progress progress;
    std::int64_t waitFrame = 0;
    double due = 0;
    bool ended = false;
  };

  static void Resume(Running& running);
  static bool IsDue(const Running& running);

  std::vector<std::unique_ptr<Running>> running_;
  std::uint64_t lastId_ = 0;
};

}  // namespace tindlewick
