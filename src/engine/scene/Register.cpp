/*
 * Creates the engine's Scenes service and registers the scene types with its type registry.
 */
#include "engine/scene/Register.h"

#include "engine/core/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace engine {

void RegisterScene(Engine& engine) {
  engine.Add<Scenes>(engine);
  engine.types().Add<SceneObject, Template, Scene>();
}

}  // namespace engine
