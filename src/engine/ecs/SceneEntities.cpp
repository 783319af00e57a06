#include "engine/ecs/SceneEntities.h"

#include <utility>

#include "engine/core/Type.h"
#include "engine/ecs/World.h"

namespace engine::ecs {

void SceneEntities::Describe(Type<SceneEntities>& type) {
  type.Field("_entities", &SceneEntities::_entities).Field("_streamed", &SceneEntities::_streamed);
}

void SceneEntities::OnEnable() {
  const auto scene = _entities ? _entities : Get<AssetLibrary>().Load<EntityScene>(_streamed.value);
  if (!scene) throw Error("there is no entity scene named \"{}\"", _streamed.value);
  created_ = scene->Create(Get<World>());
}

void SceneEntities::OnDisable() { Get<World>().Destroy(std::exchange(created_, {})); }

}  // namespace engine::ecs
