/*
 * Runs once, at creation: sizes the camera, gives it a target, renders, and only then switches the
 * node off.
 */
#include "widgets/drawing/ParticleCamera.h"

#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace tindlewick {

void ParticleCamera::OnCreate() {
  Camera& camera = *GetNode()->Require<Camera>();
  if (!camera.orthographic) Log::Error("The particle camera must be orthographic in order to work.");
  const glm::ivec2 half(Engine::I().ScreenSize() / 2.0f);
  // A 1334 by 750 screen gives size 375 and a target of 667 by 375.
  camera.orthographicSize = static_cast<float>(half.y);
  camera.target = std::make_shared<Texture>(Picture::Filled(half.x, half.y));
  camera.Render();
  GetNode()->SetActive(false);
}

}  // namespace tindlewick
