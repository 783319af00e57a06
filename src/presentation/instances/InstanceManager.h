#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ecs/Entity.h"
#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Publishes, while it is enabled, the templates that entities name in their Instance. The copies become its children,
/// go round through a pool that all managers share, and are destroyed when it is disabled.
class InstanceManager final : public engine::Behaviour {
 public:
  class Factory;

  struct Prefab {
    static void Describe(engine::Type<Prefab>& type);

    std::string name;

    /// Called on a copy whose entity was destroyed, which then stays for `destroyTime` scaled seconds.
    std::string destroyMessageName;
    engine::Handle<engine::Object> destroyMessageValue;

    /// Inactive, so that a copy wakes only once it stands where its entity is.
    engine::Handle<engine::SceneObject> gameObject;
    float destroyTime = 0;
  };

  static void Describe(engine::Type<InstanceManager>& type);

  /// Asks for a copy of the named template for each entity. They get it in the next frame at the earliest.
  static void Instantiate(std::string_view name, std::span<const ecs::Entity> entities);

  /// Gives a copy back: after its destroy message and delay, or else at once.
  static void Destroy(engine::Handle<engine::SceneObject> object, bool isSendMessage);

  /// How many copies belong to entities now, over all managers.
  static int activeCount();

  /// Hears `activeCount` whenever one of this manager's copies changes it.
  engine::Event<std::string> _onAcitveCount;
  std::vector<Prefab> _prefabs;

 private:
  void CheckPrefabs() const;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrova
