#pragma once

#include <filesystem>
#include <vector>

#include "Oven.h"

namespace tindlewick {

/// Reads the sources, `art/*.xml` and `sound/*.xml` under `folder`, and lists the files that they make.
std::vector<Product> ReadSources(const std::filesystem::path& folder);

}  // namespace tindlewick
