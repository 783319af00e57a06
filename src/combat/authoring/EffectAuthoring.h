#pragma once

#include "combat/components/EffectDefinition.h"
#include "engine/ecs/Baker.h"

namespace Kestrova {

/// An EffectDefinition with its damages, messages and templates written where they are used. Baking numbers them.
struct EffectAuthoring {
  struct Prefab : EffectDefinition::Prefab {
    static void Describe(engine::Type<Prefab>& type);

    ecs::TemplateRef prefab;
  };

  struct Message : EffectMessage {
    static void Describe(engine::Type<Message>& type);
  };

  struct Damage : EffectDefinition::Damage {
    static void Describe(engine::Type<Damage>& type);

    std::vector<Message> messages;
    std::vector<Prefab> drops;
  };

  struct Effect : EffectDefinition::Effect {
    static void Describe(engine::Type<Effect>& type);

    std::vector<Damage> damages;
    std::vector<Prefab> drops;
  };

  static void Describe(engine::Type<EffectAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  std::vector<Effect> effects;
  std::vector<Prefab> loot;
};

}  // namespace Kestrova
