#pragma once

#include <filesystem>
#include <future>

#include "helpers/FileWriter.h"

namespace tindlewick {

/// Keeps the FileWriter busy with a write of its own until Release, so that what is asked meanwhile waits.
class HeldWriter {
 public:
  HeldWriter() {
    FileWriter::Add({}, [held = gate_.get_future().share()] { held.wait(); });
  }
  HeldWriter(const HeldWriter&) = delete;
  HeldWriter& operator=(const HeldWriter&) = delete;
  ~HeldWriter() { Release(); }

  void Release() {
    if (!released_) gate_.set_value();
    released_ = true;
  }

 private:
  std::promise<void> gate_;
  bool released_ = false;
};

}  // namespace tindlewick
