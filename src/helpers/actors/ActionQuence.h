#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "helpers/FunHelper.h"

namespace tindlewick {

class ActionQuenceExecuter;

/// One step of an ActionQuence. Times are in milliseconds.
struct ActionQuenceItem {
  ActionQuenceItem(tindlewick::Action action, std::int64_t waiteTime, ExceptionHandler onException)
      : WaiteTime(waiteTime), Action(std::move(action)), OnException(std::move(onException)) {}

  std::int64_t StartTime = 0;
  std::int64_t WaiteTime;
  tindlewick::Action Action;
  bool IsStarted = false;
  ExceptionHandler OnException;
};

/// Steps that run one after another, each after its own wait. The executer shares it with whoever may cancel it, so
/// make it with `std::make_shared`.
class ActionQuence : public std::enable_shared_from_this<ActionQuence> {
 public:
  /// Starts a queue of one step.
  static void Do(Action action, std::int64_t waiteTime, ActionQuenceExecuter* executer, ExceptionHandler handler = {});

  /// The wait counts from the first pass that reaches the step.
  void AddAction(Action action, std::int64_t waiteTime, ExceptionHandler handler = {});
  void Start(ActionQuenceExecuter* executer);
  void Cancel() { isCancel = true; }

  /// Runs the next step if it is due; true when the queue is finished.
  bool Execte(std::int64_t now, const ExceptionHandler& defaultHandler);

 private:
  std::vector<ActionQuenceItem> items;
  std::size_t nowExeuteIndex = 0;
  bool isCancel = false;
};

}  // namespace tindlewick
