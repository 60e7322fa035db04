#include "helpers/messages/MethodInfoAction.h"

namespace tindlewick {

void MethodInfoAction::Invoke(MessageArguments parmar) const {
  if (!methInfo || !IsAlive()) return;
  if (!methInfo.IsStatic() && !methInstance) throw std::invalid_argument("the handler needs an object to run on");
  methInfo.call_(methInfo.method_, methInstance, parmar);
}

}  // namespace tindlewick
