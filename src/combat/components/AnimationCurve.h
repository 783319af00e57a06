#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Component.h"

namespace engine::ecs {
class Commands;
class World;
}  // namespace engine::ecs

namespace Kestrova {

/// The clock of the curves of an entity, and of those below it that have none of their own.
struct AnimationCurveTime {
  float value = 0;
};

/// Curve seconds for each world second.
struct AnimationCurveSpeed {
  float value = 1;
};

/// Makes the clock loop.
struct AnimationCurveRoot {
  float length = 0;
};

/// Ties the clock to world time.
struct AnimationCurveDelta {
  /// When it last advanced; 0 before the first time.
  double elapsed = 0;
  /// When the current loop began.
  double start = 0;

  /// The seconds since it last advanced; 0 before the first time.
  float SecondsUntil(double time) const { return elapsed > 0 ? static_cast<float>(time - elapsed) : 0; }
  /// Answers the same, and before the first time also begins the loop at `time`.
  float Update(double time);
};

/// Enables and disables entities at set curve times.
struct AnimationCurveBoolDefinition {
  struct KeyFrame {
    float time = 0;
    /// Into the AnimationCurveEntity buffer.
    int index = 0;
    bool value = false;

    auto operator<=>(const KeyFrame&) const = default;
  };

  /// The last key frame before `time`, or 0 when there is none.
  int StartKeyFrameIndexOf(float time) const;

  /// Ascending.
  std::vector<KeyFrame> keyFrames;
};

/// An entity that key frames enable and disable.
struct AnimationCurveEntity {
  ecs::Entity value;

  static constexpr auto kKind = ecs::kBuffer;
  static constexpr std::array kEntityFields{&AnimationCurveEntity::value};
};

/// Gives a clock key frames.
struct AnimationCurveActive {
  /// Records the switches of the key frames that a step of the clock passes, and again that of the last one before it.
  /// Each reaches all below its entity. A `length` of 0 is no loop.
  void Evaluate(float length, float time, float deltaTime, std::span<const AnimationCurveEntity> entities,
                const ecs::World& world, const ecs::Commands& commands) const;

  std::shared_ptr<const AnimationCurveBoolDefinition> definition;
};

/// A message that is posted when the clock passes its time.
struct AnimationCurveMessage {
  static void Describe(engine::Type<AnimationCurveMessage>& type);

  float time = 0;
  engine::FixedString128 messageName;
  engine::Handle<engine::Object> messageValue;

  static constexpr auto kKind = ecs::kBuffer;
};

}  // namespace Kestrova
