#pragma once

#include "engine/core/NamedList.h"
#include "engine/ecs/Baker.h"
#include "level/components/LevelDefinition.h"
#include "level/components/SpawnerGroups.h"

namespace Kestrova {

/// Makes an entity the level. Stages and areas go by name, and templates are written in place.
struct LevelAuthoring {
  /// Conditions or results, written as a map from type to value. `Type#2` repeats a type.
  struct Options {
    struct Entry : LevelStageOption {
      std::string name;
      std::string area;
      ecs::TemplateRef prefab;
    };

    static void Describe(engine::Type<Options>& type);
    void Read(const engine::Node& node, engine::Reader& reader);
    /// Throws when there is none of that name.
    int IndexOf(std::string_view name) const;

    std::vector<Entry> entries;
  };

  struct Inheritance {
    static void Describe(engine::Type<Inheritance>& type);

    std::string stage;
    /// The condition of that stage, and the heir's own if its name differs.
    std::string from;
    std::string to;
    float scale = 1;
  };

  struct Stage {
    static void Describe(engine::Type<Stage>& type);

    Options conditions;
    Options results;
    std::vector<Inheritance> inherits;
    std::vector<std::string> next;
  };

  struct Track {
    static void Describe(engine::Type<Track>& type);

    std::string stage;
    SpawnerGroups layerMaskInclude;
    SpawnerGroups layerMaskExclude;
  };

  static void Describe(engine::Type<LevelAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  std::vector<Track> tracks;
  engine::NamedList<Stage> stages;
  engine::NamedList<engine::Bounds> areas;

 private:
  LevelDefinition::Stage BakeStage(ecs::Baker& baker, const std::string& name, const Stage& stage) const;
  std::vector<LevelStageOption> BakeOptions(ecs::Baker& baker, const Options& options) const;
};

/// Makes an entity the LevelPlayer.
struct LevelPlayerAuthoring {
  static void Describe(engine::Type<LevelPlayerAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  /// The hero.
  ecs::TemplateRef prefab;
};

}  // namespace Kestrova
