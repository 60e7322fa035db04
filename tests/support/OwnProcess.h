#pragma once

#include <functional>

namespace tindlewick {

/// Runs `body` in a child process and tells whether it returned true.
bool SucceedsInChild(const std::function<bool()>& body);

/// Runs a part of a test in a process of its own, which is how a test starts the app a second time: give each Driver
/// the same data folder. Its failures fail the test. Call it before this process has started a thread or a Driver.
void InOwnProcess(const std::function<void()>& part);

}  // namespace tindlewick
