#pragma once

#include <string_view>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "helpers/Delegate.h"

namespace tindlewick {

/// A developer's check of the rules: shows the detector a sample for every row of the first 27 machines, and logs an
/// error for each sample that another row claims. The last of these machines stays assigned to the detector.
void RunPaytableSelfTest(const Delegate<void(LogType, std::string_view)>& log = Log::Write);

/// Runs the self-test in any scene that it is placed in. None of the game's scenes has it.
class AITester : public Component {
 protected:
  void OnStart() override { RunPaytableSelfTest(); }
};

}  // namespace tindlewick
