#pragma once

#include <memory>
#include <vector>

#include "combat/components/BulletLayerMask.h"
#include "engine/ecs/Component.h"
#include "engine/ecs/TemplateRef.h"
#include "engine/physics/collision/Layers.h"

namespace Kestrova {

/// Whether a dropped template is placed at the drop's pose, or becomes a child of the entity there.
enum class EffectSpace { World, Local };

/// What an effect (a bullet, an explosion, an area) does to those it touches, and what a target leaves when killed.
struct EffectDefinition {
  /// A template that may be dropped; see ChanceDraw.
  struct Prefab {
    EffectSpace space = EffectSpace::World;
    /// Into the dropping entity's EffectPrefab buffer.
    int index = 0;
    float chance = 1;
    /// A factor on the dealer's scale for what is dropped; 0 counts as 1.
    float damageScale = 0;
    /// The dealers that it is for.
    BulletLayerMask bulletLayerMask;
  };

  /// What one hit does.
  struct Damage {
    /// The contacts that it applies to; 0 is all.
    physics::Layers layerMask;
    /// The contacts that use up the hits of an instant phase; 0 is all.
    physics::Layers entityLayerMask;
    /// The source layers that select the target's reactions.
    int messageLayerMask = 0;
    int value = 0;
    /// Taken by a character when it next lands.
    int valueToDrop = 0;
    /// Blocked by immunity.
    int valueImmunized = 0;
    /// Unless 0, multiplies the gold that the target gives.
    float goldMultiplier = 0;
    /// The pushes on a grounded character, upward and outward.
    float spring = 0;
    float explosion = 0;
    /// Added to the target's DelayDestroy.
    float delayDestroyTime = 0;
    /// The dealers that it is for.
    BulletLayerMask bulletLayerMask;
    /// Into the effect's EffectMessage buffer.
    std::vector<int> messageIndices;
    /// Dropped at the target.
    std::vector<Prefab> prefabs;
  };

  /// One phase. It ticks when it has a `time`; otherwise it is instant, and hits whatever it touches.
  struct Effect {
    /// Ticks or hits until the next phase; below 1 it never ends.
    int count = 0;
    float time = 0;
    /// The wait before it begins.
    float startTime = 0;
    /// The first of these `damages` that applies to a contact is dealt.
    std::vector<int> damageIndices;
    /// Dropped at the effect for each hit, or each tick after the first.
    std::vector<Prefab> prefabs;
  };

  std::vector<Damage> damages;
  std::vector<Effect> effects;
  /// The loot.
  std::vector<Prefab> prefabs;
};

struct EffectDefinitionData {
  std::shared_ptr<const EffectDefinition> definition;
};

/// How far an effect has got; switched off when it ends.
struct EffectStatus {
  /// The phase, and the ticks or hits counted in it.
  int index = 0;
  int count = 0;
  /// The world time of the phase's start or latest tick; 0 until the effect starts.
  double time = 0;

  static constexpr auto kKind = ecs::kToggle;
};

/// A target that the effect has hit and still touches, and so does not hit again before its next tick or phase.
struct EffectStatusTarget {
  ecs::Entity entity;

  static constexpr auto kKind = ecs::kBuffer | ecs::kToggle;
};

/// A template that the definition drops. An effect without this buffer advances only while it is touched.
struct EffectPrefab {
  ecs::TemplateRef entityPrefabReference;

  static constexpr auto kKind = ecs::kBuffer;
};

/// A message that a hit posts to the effect or its owner, or else to a template that it spawns at the target.
struct EffectMessage {
  engine::FixedString128 name;
  engine::Handle<engine::Object> value;
  ecs::TemplateRef entityPrefabReference;

  static constexpr auto kKind = ecs::kBuffer;
};

}  // namespace Kestrova
