#include "helpers/actors/ActionQuence.h"

#include "helpers/actors/ActionQuenceExecuter.h"

namespace tindlewick {

void ActionQuence::Do(Action action, std::int64_t waiteTime, ActionQuenceExecuter* executer, ExceptionHandler handler) {
  const auto queue = std::make_shared<ActionQuence>();
  queue->AddAction(std::move(action), waiteTime, std::move(handler));
  queue->Start(executer);
}

void ActionQuence::AddAction(Action action, std::int64_t waiteTime, ExceptionHandler handler) {
  items.emplace_back(std::move(action), waiteTime, std::move(handler));
}

void ActionQuence::Start(ActionQuenceExecuter* executer) {
  if (executer) executer->AddQuence(shared_from_this());
}

bool ActionQuence::Execte(std::int64_t now, const ExceptionHandler& defaultHandler) {
  if (isCancel || nowExeuteIndex >= items.size()) return true;

  ActionQuenceItem& next = items[nowExeuteIndex];
  if (!std::exchange(next.IsStarted, true)) next.StartTime = now;
  if (now - next.StartTime < next.WaiteTime) return false;

  const ActionQuenceItem due = std::move(items[nowExeuteIndex++]);  // the step may add steps, which moves the list
  FunHelper::Try(due.Action, due.OnException ? due.OnException : defaultHandler);
  return nowExeuteIndex >= items.size();
}

}  // namespace tindlewick
