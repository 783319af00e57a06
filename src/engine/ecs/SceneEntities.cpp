/*
 * Creates the entities of a scene asset when enabled, moves the parentless ones by the object's
 * pose, and destroys them again when disabled, using the list kept in between.
 */
#include "engine/ecs/SceneEntities.h"

#include <utility>

#include "engine/core/Type.h"
#include "engine/ecs/Transforms.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneObject.h"

namespace engine::ecs {

void SceneEntities::Describe(Type<SceneEntities>& type) {
  type.Field("_entities", &SceneEntities::_entities).Field("_streamed", &SceneEntities::_streamed);
}

void SceneEntities::OnEnable() {
  const auto scene = _entities ? _entities : Get<AssetLibrary>().Load<EntityScene>(_streamed.value);
  if (!scene) throw Error("there is no entity scene named \"{}\"", _streamed.value);
  World& world = Get<World>();
  created_ = scene->Create(world);
  const Pose place{transform().position(), transform().rotation()};
  for (const Entity entity : created_) {
    // An entity with a parent is skipped, because its transform is relative to that parent and
    // follows it.
    LocalTransform* local = world.Has<Parent>(entity) ? nullptr : world.Find<LocalTransform>(entity);
    if (!local) continue;
    const Pose pose = place * local->pose();
    local->position = pose.position;
    local->rotation = pose.rotation;
  }
}

// The list is emptied as it is handed over, so a second call destroys nothing.
void SceneEntities::OnDisable() { Get<World>().Destroy(std::exchange(created_, {})); }

}  // namespace engine::ecs
