/*
 * One transform, which puts the node's position at the middle of the view, serves both jobs:
 * inverted, it turns screen points into world points, and as it stands it draws the node's subtree
 * into the target texture.
 */
#include "engine/draw/Camera.h"

#include "engine/Engine.h"
#include "engine/draw/Rasterizer.h"
#include "engine/draw/SceneWalk.h"
#include "engine/scene/World.h"

namespace tindlewick {

Camera* Camera::Main() { return World::I().FindComponent<Camera>(); }

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
  return WorldToView(Engine::I().ScreenSize()).Inverse()(screenPoint);
}

void Camera::Render() const {
  if (!target) return;
  DrawList list;
  list.Reset(target->Size());
  const Node* const parent = GetNode()->Parent();
  SceneWalk().Draw(*GetNode(), list, WorldToView(target->Size()) * (parent ? parent->LocalToWorld() : Affine{}));
  target->Edit() = Rasterizer().Paint(list, Pixel{});
}

Affine Camera::WorldToView(Vec2 viewSize) const {
  // A size of 5 shows 10 units, so a view 1080 pixels high gets a zoom of 108.
  const float height = orthographicSize > 0 ? 2 * orthographicSize : Engine::I().ScreenSize().y;
  const float zoom = viewSize.y / height;
  return Affine::From(viewSize * 0.5f - GetNode()->WorldPosition() * zoom, 0, Vec2(zoom));
}

}  // namespace tindlewick
