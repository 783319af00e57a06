#pragma once

#include <glm/glm.hpp>

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Component.h"
#include "engine/ecs/TemplateRef.h"

namespace Kestrova {

/// Turns an entity's hit messages of one name into rows of digit entities beside it, in place of their delivery.
struct MiniParticalDamageShowComponent {
  static void Describe(engine::Type<MiniParticalDamageShowComponent>& type);

  engine::FixedString128 messageName;
};

/// The singleton with the placing of damage numbers; its entity holds the digit templates.
struct MiniEntityDamageNumComponent {
  static void Describe(engine::Type<MiniEntityDamageNumComponent>& type);

  /// From the hit entity's position to the number's leading piece.
  glm::vec3 offset;
  /// From one digit to the next.
  float numDistance = 0;
  /// The height of a number with room to spare: a number that would cover another moves up in steps of it.
  float numHeight = 0;
  /// How long a number keeps its place against the numbers after it; 0 lets numbers cover each other.
  float holdTime = 0;
};

/// The digit templates: the first ten by digit, and then the leading piece of every number as the last.
struct MiniEntityDamageNumPrefabRences {
  static void Describe(engine::Type<MiniEntityDamageNumPrefabRences>& type);

  ecs::TemplateRef entityPrefabReference;

  static constexpr auto kKind = ecs::kBuffer;
};

/// Marks the pieces of a damage number.
struct MiniEntityDamageTargetComponent {};

}  // namespace Kestrova
