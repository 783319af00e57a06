#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ecs/Component.h"
#include "engine/ecs/Entity.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// A buff that its holder carries, from the pickup that gave it until it has ended.
struct Mini_BuffComponent {
  enum class BuffType : std::int32_t { None, Speed, Hp, Cd, Berserk, Anger };
  /// The direction of the change made at the start; the end of a timed buff goes the other way.
  enum class GainType : std::int32_t { Add, Reduce };

  BuffType buffType = BuffType::None;
  GainType gainType = GainType::Add;
  /// A factor of the speed, of the most hit points or of the cooldown scale, or an amount of rage.
  float value = 0;
  /// The most rage that an `Anger` buff adds up to.
  float maxValue = 0;
  /// The duration in seconds while the buff is new; once it has started, the fixed-clock time at which it ends.
  double time = 0;
  /// The duration as handed over. A buff with none is never undone.
  double resetTime = 0;
  bool isBegin = false;
  /// Waits behind an earlier `Berserk` buff that switches the same bits.
  bool isLoading = false;
  /// Bullet layers that a `Berserk` buff switches on, and those that it switches off while it runs.
  int berSerkLayerMask = 0;
  int normalLayerMask = 0;
  /// The speed that a `Speed` buff added at its start, and takes away at its end.
  float resetSpeedValue = 0;
  /// The argument of the rage message of an `Anger` buff.
  engine::Handle<engine::Object> attributeParameter;

  static constexpr auto kKind = ecs::kBuffer;
};

/// A pickup that also hands a buff to whoever picks it.
struct Mini_PickupBuffComponent {
  static void Describe(engine::Type<Mini_PickupBuffComponent>& type);

  Mini_BuffComponent::BuffType buffType = Mini_BuffComponent::BuffType::None;
  Mini_BuffComponent::GainType gainType = Mini_BuffComponent::GainType::Add;
  float value = 0;
  float maxValue = 0;
  /// Seconds; 0 makes the change permanent.
  float time = 0;
  float timer = 0;
  /// Set once the buff has been handed over.
  bool isBegin = false;
  int berSerkLayerMask = 0;
  int normalLayerMask = 0;
  engine::Handle<engine::Object> attributeParameter;
};

/// Lets a character hold buffs.
struct Mini_BuffAuthoring {
  static void Describe(engine::Type<Mini_BuffAuthoring>& type);
  void Bake(ecs::Baker& baker) const;
};

}  // namespace Kestrova
