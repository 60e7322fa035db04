#pragma once

#include "engine/templates/FieldReader.h"

namespace tindlewick {

/// Makes nodes and components from expanded <node> elements under `parent`, which is inactive and is the limit of
/// their references. All nodes exist before any field is read, so a reference may point forwards.
void BuildNodes(const std::vector<Element>& nodes, Node* parent, AssetSource& assets, const StyleSheet& styles);

}  // namespace tindlewick
