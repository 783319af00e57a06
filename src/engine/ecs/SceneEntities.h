#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/EntityTemplate.h"
#include "engine/scene/Behaviour.h"

namespace engine::ecs {

/// Keeps an entity scene in the world while it is enabled. Its entities stand where its object stands when it is
/// enabled, as though the scene had been laid out below it.
class SceneEntities final : public Behaviour {
 public:
  static void Describe(Type<SceneEntities>& type);

  /// Loaded with the scene, and usually written in place.
  std::shared_ptr<EntityScene> _entities;
  /// Instead: loaded only when enabled, so that it may come from the ContentCatalog.
  AssetName<EntityScene> _streamed;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Entity> created_;
};

}  // namespace engine::ecs
