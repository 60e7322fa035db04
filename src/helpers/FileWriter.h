#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "helpers/Delegate.h"

/// The one thread of a process that writes the player's files, so that a slow disk holds up no frame. Writes run one
/// at a time in the order asked, so no two writes of a file ever race on its temporary, and how each ended is told
/// on the main thread. The thread starts with the first write of a process, so a forked child has one of its own.
/// Main thread only.
namespace tindlewick::FileWriter {

/// Told with what the write threw, or with null once it holds.
using OnEnd = Delegate<void(const std::exception* failure)>;

/// Queues `write`, which must own all it needs, behind every write asked before. A write of the same path that has not
/// begun is dropped for this one, and its `onEnd` is told how this one ends.
void Add(const std::filesystem::path& path, std::function<void()> write, OnEnd onEnd = {});

/// Queues SafeFile::Write of the content so.
void Write(const std::filesystem::path& path, std::string content, OnEnd onEnd = {});

/// Tells how the writes that have ended since the last call ended, and then rethrows the first thing that a listener
/// threw. The frame calls it among the answers of other threads.
void TakeEnded();

/// Waits until every write asked has ended, and tells how: for a quit, a pause and before a player's file is read.
void Finish();

}  // namespace tindlewick::FileWriter
