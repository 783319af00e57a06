#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/FixedList.h"
#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Component.h"
#include "engine/ecs/TemplateRef.h"

namespace engine::ecs {
class Commands;
}

namespace Kestrova {

class PrefabLoader;
struct SpawnerEntity;

/// Stands in for a template that matches one of the hero's skills, and is replaced by it after a while.
struct Mini_CreateSkillPrefabsComponent {
  enum class State : std::int32_t { None, Start, Loding, Over };

  static void Describe(engine::Type<Mini_CreateSkillPrefabsComponent>& type);

  /// Asks for a template and, once it is loaded, records its spawn at a point, with a spawner's marker when one is
  /// given. Answers whether it was loaded.
  static bool CreatePrfab(ecs::TemplateRef entity, PrefabLoader& loader, const ecs::Commands& commands,
                          glm::vec3 position, const SpawnerEntity* marker);
  /// Asks for a template; answers whether it is loaded.
  static bool LoadPrefab(ecs::TemplateRef entity, PrefabLoader& loader);

  /// The candidates, of which one that the hero holds is drawn.
  engine::FixedList<engine::FixedString128, 31> skillName;
  /// Spawned when the hero holds none of them.
  engine::FixedString128 nullName;
  /// Seconds left before the spawn.
  float time = 0;
  /// 1 once the chosen template has loaded.
  int skillIndex = 0;
  /// The chosen template; empty until the choice.
  ecs::TemplateRef entity;
  State isStart = State::None;
};

/// On the hero: the template that stands for each skill.
struct Mini_CreateSkillPrefabsBuffer {
  static void Describe(engine::Type<Mini_CreateSkillPrefabsBuffer>& type);

  /// As held in SkillActiveIndex.
  int index = 0;
  ecs::TemplateRef entity;
  engine::FixedString128 skillName;

  static constexpr auto kKind = ecs::kBuffer;
};

}  // namespace Kestrova
