#pragma once

#include "engine/core/NamedList.h"
#include "engine/ecs/Baker.h"
#include "level/components/SpawnerDefinition.h"

namespace Kestrova {

/// Makes an entity the level's one spawner entity. Areas and attributes go by name, and templates are written in place.
struct SpawnerAuthoring {
  /// Has no caps but those that are written.
  struct Attribute : SpawnerAttribute {
    Attribute();
    static void Describe(engine::Type<Attribute>& type);
  };

  struct Loader {
    static void Describe(engine::Type<Loader>& type);

    ecs::TemplateRef prefab;
    /// Those without one share what the others leave.
    std::optional<float> chance;
  };

  struct Place {
    static void Describe(engine::Type<Place>& type);

    /// Empty for a place at which the attempt fails.
    std::string area;
    SpawnerGroups layerMask;
    /// In place of the spawner's.
    std::string attribute;
  };

  struct Spawner : SpawnerDefinition::Spawner {
    static void Describe(engine::Type<Spawner>& type);
    void Validate() const;
    float SpareChance() const;

    std::vector<Loader> prefabs;
    std::vector<Place> areas;
    std::string attribute;
  };

  static void Describe(engine::Type<SpawnerAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  SpawnerGroups layerMask;
  engine::NamedList<SpawnerDefinition::Area> areas;
  engine::NamedList<Attribute> attributes;
  engine::NamedList<Spawner> spawners;

 private:
  SpawnerDefinition::Spawner BakeSpawner(ecs::Baker& baker, const Spawner& spawner) const;
};

/// Makes a trigger volume a SpawnerTrigger.
struct SpawnerTriggerAuthoring {
  static void Describe(engine::Type<SpawnerTriggerAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  SpawnerGroups layerMask;
};

}  // namespace Kestrova
