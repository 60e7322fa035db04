#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Material.h"

namespace tindlewick {

/// The drawings of materials (see Shader), made of textured triangles like everything else. `time` is the game
/// time in seconds, so that every image of a shared material moves in step.
namespace Shaders {

/// What an image shows in place of its sprite: the present frame of a sheet, or the picture cut by its mask. The
/// sprite itself for the other drawings, and for a material that lacks what its drawing needs.
Sprite Shown(const Material* material, const Sprite& sprite, double time);

/// The sprites whose sheets the drawing of `sprite` through `material` reads, at the sizes at which it reads them:
/// what a screen has prepared ahead (Engine::PrepareSheets) so that the first drawing takes those sheets. A lit or
/// masked image reads a copy of its sheet made for the material.
std::vector<Sprite> SheetsOf(const Material* material, const Sprite& sprite);

/// Adds what the material draws over an image, whose own triangles `base` were just drawn with `paint`. The light
/// follows meshes of quads, as an image makes them.
void DrawOver(DrawList& list, const DrawState& state, const Material& material, const Mesh& base,
              const DrawList::Paint& paint, double time, const Color& color);

}  // namespace Shaders
}  // namespace tindlewick
