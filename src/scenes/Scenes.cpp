#include "scenes/Scenes.h"

#include <string>

#include "engine/Engine.h"

namespace tindlewick::Scenes {

void Load(std::string_view scene) { Engine::I().LoadScene(std::string(scene)); }

}  // namespace tindlewick::Scenes
