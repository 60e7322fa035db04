#include "helpers/actors/ActionQuenceExecuter.h"

#include "helpers/TimeHelper.h"

namespace tindlewick {

void ActionQuenceExecuter::AddQuence(std::shared_ptr<ActionQuence> queue) {
  if (queue) allQunece.push_back(std::move(queue));
}

void ActionQuenceExecuter::Update() {
  const std::int64_t now = TimeHelper::NowMillisecond();
  const std::vector newestFirst(allQunece.rbegin(), allQunece.rend());  // a step may start other queues
  for (const std::shared_ptr<ActionQuence>& queue : newestFirst) {
    if (queue->Execte(now, DefaultOnException)) std::erase(allQunece, queue);
  }
}

}  // namespace tindlewick
