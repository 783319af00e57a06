#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/Hierarchy.h"
#include "engine/physics/character/CharacterBody.h"
#include "presentation/components/PostMessage.h"

namespace Kestrova {

/// The character that a component on an entity acts on: the entity itself or the first above it with a body; null
/// for none.
inline ecs::Entity CharacterOf(const ecs::World& world, ecs::Entity entity) {
  return ecs::NearestWith<physics::CharacterBody>(world, entity);
}

/// The part of a vector along a character's grounding up.
inline glm::vec3 Vertical(const physics::CharacterBody& body, glm::vec3 vector) {
  return engine::Project(vector, body.groundingUp);
}

/// A character's speed along its grounding up, negative while it falls.
inline float VerticalSpeed(const physics::CharacterBody& body) {
  return glm::dot(body.relativeVelocity, engine::NormalizeSafe(body.groundingUp));
}

/// Posts a message without parameters; one without a name is skipped, as it could reach no method.
inline void Post(ecs::World& world, ecs::Entity entity, const engine::FixedString128& name,
                 const engine::Handle<engine::Object>& value) {
  PostMessage(world, entity, {.key = 0, .name = name, .value = value});
}

}  // namespace Kestrova
