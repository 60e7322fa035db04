#pragma once

#include <future>

#include "helpers/Delegate.h"

/// The pool of worker threads. It grows when work finds every worker busy.
namespace tindlewick::ThreadHelper {

/// Started work. Dropping the handle does not wait; `get` rethrows what the work threw.
using Task = std::shared_future<void>;

/// Runs `action`, which must own all it needs, on a worker. For an empty action the handle is not `valid`.
Task Spawn(Action action);

/// A task that completes after that time.
Task Delay(int millisecondsTimeout);

/// From now on at most `count` tasks run at once, and the others wait their turn.
void SetMaxThreads(int count);

/// Lets all spawned work finish and joins the workers. The main thread calls it before it destroys anything that the
/// work uses; a later `Spawn` starts workers again.
void JoinAll();

}  // namespace tindlewick::ThreadHelper
