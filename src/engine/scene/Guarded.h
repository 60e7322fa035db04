#pragma once

#include <exception>

#include "engine/platform/Log.h"

namespace tindlewick {

/// Runs game code for the engine. What it throws is logged, and the frame goes on.
template <class F>
void Guarded(F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

}  // namespace tindlewick
