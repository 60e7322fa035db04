#pragma once

#include <filesystem>

#include "Element.h"

namespace tindlewick {

/// Reads a source and works out its includes, templates, tables and loops (docs/art.md), leaving plain elements.
Element LoadExpanded(const std::filesystem::path& file);

}  // namespace tindlewick
