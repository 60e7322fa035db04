#pragma once

#include "Element.h"
#include "Picture.h"

namespace tindlewick {

/// Draws an `<svg>` element so that its view box fills the picture. What librsvg would leave out in silence (an
/// unknown element, a reference to nothing) is a fault. `<text fit="W">` shrinks until it is at most W wide.
Picture RenderSvg(Element svg, int width, int height);

}  // namespace tindlewick
