#include "Auditor.h"
namespace tindlewick {
std::unique_ptr<Auditor> MakeSceneAuditor() { return {}; }
}  // namespace tindlewick
