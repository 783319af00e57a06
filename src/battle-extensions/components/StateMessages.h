#pragma once

#include <array>
#include <cstdint>

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Entity.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// Tells its own scene object when the hero leaves the ground and when it lands.
struct MiniDuckInSkyComponent {
  static void Describe(engine::Type<MiniDuckInSkyComponent>& type);
  /// Also gives the entity a message buffer.
  void Bake(ecs::Baker& baker) const;

  engine::FixedString128 authroingFlyName;
  engine::Handle<engine::Object> isSkyvalue;
  engine::FixedString128 authroingIsGroundName;
  engine::Handle<engine::Object> isGroundvalue;
  /// The hero's grounded flag as last seen.
  bool isGround = false;
};

/// Tells an entity's scene object the phases of the hero's jumps: falling 0, landed 1, rising 2, top 3.
struct MiniPlayerStateComponent {
  static void Describe(engine::Type<MiniPlayerStateComponent>& type);

  engine::FixedString128 inDownStateMessage;
  engine::Handle<engine::Object> inDownValue;
  engine::FixedString128 formDownToGroundMessage;
  engine::Handle<engine::Object> isGroundvalue;
  engine::FixedString128 inUpStateMessage;
  engine::Handle<engine::Object> inUpValue;
  engine::FixedString128 formUpToSkyMessage;
  engine::Handle<engine::Object> isSkyvalue;
  /// Receives the messages.
  ecs::Entity entity;
  int isTypeValue = 0;
  /// The hero was last seen standing.
  bool isGround = false;
  /// Vertical speeds up to this count as slow.
  float offSetValue = 0;

  static constexpr std::array kEntityFields{&MiniPlayerStateComponent::entity};
};

/// Posts a start and an end message on the character above, at set times, once or over and over.
struct Mini_SetParentAnimationComponent {
  enum class Statue : std::int32_t { None, One, Two };

  static void Describe(engine::Type<Mini_SetParentAnimationComponent>& type);

  engine::FixedString128 startMessageName;
  engine::Handle<engine::Object> startMessageValue;
  float startTime = 0;
  engine::FixedString128 endMessageName;
  engine::Handle<engine::Object> endMessageValue;
  float endTime = 0;
  float timer = 0;
  /// Starts over after the end message.
  bool isCycle = false;
  Statue status = Statue::None;
};

}  // namespace Kestrova
