#pragma once

#include "engine/scene/Node.h"

/// Changes one aspect of the colour of a node and of every node below it, active or not. Of a node's graphics its
/// image is meant, or else its first. Values run from 0 to 1.
namespace tindlewick::ColorTool {

void SetAlpha(const Node* target, float alpha);

// Of the HSV model. These two change the outline of a label as well.

void SetBrightness(const Node* target, float brightness);
void SetSaturation(const Node* target, float saturation);

}  // namespace tindlewick::ColorTool
