#pragma once

#include <memory>
#include <vector>

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Component.h"
#include "engine/ecs/TemplateRef.h"

namespace engine::ecs {
class World;
}

namespace Kestrova {

/// The ids of the message parameters that carry an attribute.
enum class EffectAttributeID { RageMax, Rage, HPMax, HP, Damage };

/// Something that can be hurt; switched off when it dies. It always has EffectTargetData, EffectTargetHP and
/// EffectTargetDamage beside it.
struct EffectTarget {
  /// Revivals left.
  int times = 0;
  int hp = 0;
  /// While above 0, the immunised part of damage is ignored.
  float immunizedTime = 0;
  /// Until it falls below 0, damage is discarded and healing waits. Set it with MakeInvincible.
  float invincibleTime = 0;

  /// Sets `invincibleTime` and starts its countdown. Does nothing to an entity that is no target.
  static void MakeInvincible(ecs::World& world, ecs::Entity entity, float seconds);

  static constexpr auto kKind = ecs::kToggle;
};

/// How a target revives.
struct EffectTargetData {
  int hpMax = 0;
  /// That a death with revivals left becomes one.
  float recoveryChance = 1;
  /// How long it lies invincible before its hit points return.
  float recoveryTime = 0;
  /// Has no effect: a revival protects for `recoveryTime`.
  float recoveryInvincibleTime = 0;
  engine::FixedString128 recoveryMessageName;
  engine::Handle<engine::Object> recoveryMessageValue;
};

/// Pending healing. Whoever adds to it switches it on, which also keeps the target's timers counting.
struct EffectTargetHP {
  /// The layers of the sources, which select the target's reactions.
  int layerMask = 0;
  int value = 0;

  /// Atomic. No layers count as layer 1.
  void Add(int healing, int sourceLayers);

  static constexpr auto kKind = ecs::kToggle;
};

/// Pending damage. Whoever adds to it switches it on.
struct EffectTargetDamage {
  /// The layers of the sources, which select the target's reactions.
  int layerMask = 0;
  int value = 0;
  /// The part that immunity blocks.
  int valueImmunized = 0;

  /// Atomic. No layers count as layer 1.
  void Add(int damage, int damageImmunized, int sourceLayers);

  static constexpr auto kKind = ecs::kToggle;
};

/// Damage that a character takes when it next lands; switched on while there is some.
struct DropToDamage : EffectTargetDamage {
  /// True until the character has left the ground on which it was hit.
  bool isGrounded = false;
};

/// Marks a target that died in the air, and whose death is finished when it lands.
struct FallToDestroy {};

/// A factor on the damage that a target takes.
struct EffectTargetDamageScale {
  static void Describe(engine::Type<EffectTargetDamageScale>& type);

  float value = 1;
};

/// What a kill adds to the LevelStatus.
struct EffectTargetLevel {
  static void Describe(engine::Type<EffectTargetLevel>& type);

  int value = 0;
  int exp = 0;
  int gold = 0;
};

/// The stages through which a target's immunity goes as it is hit.
struct EffectTargetImmunityDefinition {
  /// A budget of hits and damage. Using it up grants immunity, and renews it.
  struct Immunity {
    static void Describe(engine::Type<Immunity>& type);

    /// How often it may be used up before the next stage takes over; 0 is without limit.
    int count = 0;
    int times = 0;
    /// A hit is capped at what is left of this.
    int damage = 0;
    /// Seconds of immunity.
    float time = 0;
  };

  std::vector<Immunity> immunities;
};

struct EffectTargetImmunityDefinitionData {
  std::shared_ptr<const EffectTargetImmunityDefinition> definition;
};

/// How far a target is through its immunity stages.
struct EffectTargetImmunityStatus {
  /// How often the stage at `index` has been used up.
  int count = 0;
  int index = 0;
  /// What is left of its budget.
  int times = 0;
  int damage = 0;
};

/// One way in which a target may react to being hit, healed or killed.
struct EffectTargetMessage {
  static void Describe(engine::Type<EffectTargetMessage>& type);

  /// The source layers that it answers. 0 answers all, but its message then carries no damage.
  int layerMask = 0;
  float chance = 1;
  /// Seconds of hit stun for a target that survives.
  float delayTime = 0;
  /// When set, it answers only a death, and the target stays for this long after it.
  float deadTime = 0;
  /// When set, this is spawned at the target and gets the message in its place.
  ecs::TemplateRef entityPrefabReference;
  engine::FixedString128 messageName;
  engine::Handle<engine::Object> messageValue;

  static constexpr auto kKind = ecs::kBuffer;
};

}  // namespace Kestrova
