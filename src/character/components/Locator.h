#pragma once

#include <memory>
#include <vector>

#include "engine/core/FixedString.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ecs/Component.h"

namespace Kestrova {

/// Which way a locator faces as it moves.
enum class LocatorDirection { Forward, Backward, DontCare };

/// At which ends of a move a message is posted; `Bold` is both.
enum class LocatorMessageType { Start = 1, End = 2, Bold = 3 };

/// A scripted walk: its actions run in order, over and over.
struct LocatorDefinition {
  /// A box of the world.
  struct Area {
    engine::Bounds aabb;
  };

  /// A move to a random point of one of its areas, or a wait when it has none.
  struct Action {
    static void Describe(engine::Type<Action>& type);

    LocatorDirection direction = LocatorDirection::Forward;
    /// How long it takes. A move without a time runs at the LocatorSpeed.
    float time = 0;
    /// The wait before it.
    float startTime = 0;
    glm::vec3 up = engine::kUp;
    std::vector<int> areaIndices;
    /// Into the entity's LocatorMessage buffer.
    std::vector<int> messageIndices;
  };

  /// The wait between the last action and the first.
  float cooldown = 0;
  std::vector<Area> areas;
  std::vector<Action> actions;
};

struct LocatorDefinitionData {
  std::shared_ptr<const LocatorDefinition> definition;
};

/// The speed of moves without a time, and the speed at which a posted move axis has length 1. It is positive.
struct LocatorSpeed {
  float value = 1;
};

/// A locator's next action and when it is due; the time is 0 until the locator has started.
struct LocatorStatus {
  int actionIndex = 0;
  double time = 0;
};

/// A locator's move, switched on while it runs.
struct LocatorVelocity {
  LocatorDirection direction = LocatorDirection::Forward;
  int actionIndex = 0;
  /// When it ends.
  double time = 0;
  glm::vec3 value;
  glm::vec3 up;

  static constexpr auto kKind = ecs::kToggle;
};

/// The moment up to which the move has been made. Switching it off freezes the locator.
struct LocatorTime {
  double value = 0;

  static constexpr auto kKind = ecs::kToggle;
};

/// A message that a locator's actions may post, with the move axis as its parameters.
struct LocatorMessage {
  static void Describe(engine::Type<LocatorMessage>& type);

  engine::Flags<LocatorMessageType> type = LocatorMessageType::Start;
  engine::FixedString128 name;
  engine::Handle<engine::Object> value;

  static constexpr auto kKind = ecs::kBuffer;
};

}  // namespace Kestrova
