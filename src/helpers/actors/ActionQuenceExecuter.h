#pragma once

#include <memory>
#include <vector>

#include "helpers/actors/ActionQuence.h"

namespace tindlewick {

/// Runs timed queues without the engine; nothing happens between the calls of `Update`.
class ActionQuenceExecuter {
 public:
  void AddQuence(std::shared_ptr<ActionQuence> queue);

  /// Runs at most one step of each queue, the newest queue first.
  void Update();

  /// For the steps that have no handler of their own.
  ExceptionHandler DefaultOnException;

 private:
  std::vector<std::shared_ptr<ActionQuence>> allQunece;
};

}  // namespace tindlewick
