#pragma once

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Component.h"

namespace Kestrova {

/// The phase of a skill.
enum class SkillMessageType { Cooldown, Running };

/// A skill that an owner holds.
struct SkillActiveIndex {
  /// Into the skills of its SkillDefinition.
  int value = 0;
  float damageScale = 1;

  static constexpr auto kKind = ecs::kBuffer;
};

/// The state of a skill. From the owner's first frame on there is one for each skill of the definition, held or not.
struct SkillStatus {
  SkillMessageType messageType = SkillMessageType::Cooldown;
  /// On the FixedFrame clock: when the cooldown ends, or when the running began. 0 until the skill is first held.
  double cooldown = 0;

  static constexpr auto kKind = ecs::kBuffer;
};

/// What an owner pays its skills' starts with; 0 when absent.
struct SkillRage {
  static void Describe(engine::Type<SkillRage>& type);

  float value = 0;
};

/// Multiplies the cooldowns of an owner's skills; 1 when absent.
struct SkillCooldownScale {
  static void Describe(engine::Type<SkillCooldownScale>& type);

  float value = 1;
};

/// A message that a skill posts when it enters a phase.
struct SkillMessage {
  static void Describe(engine::Type<SkillMessage>& type);

  SkillMessageType type = SkillMessageType::Running;
  engine::FixedString128 name;
  engine::Handle<engine::Object> value;

  static constexpr auto kKind = ecs::kBuffer;
};

}  // namespace Kestrova
