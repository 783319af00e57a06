#pragma once

#include <cstdint>

#include "combat/components/BulletLayerMask.h"
#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Entity.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// On a character or below it: a cycle of rising, hovering with no gravity, coming down and landing, which runs while
/// the character's bullet layers allow it.
struct Mini_AntigravityComponent {
  enum class Status : std::int32_t {
    None,
    PlanUp,
    ConfirmUp,
    AnimationUp,
    Up,
    PlanDown,
    ConfirmDown,
    AnimationDown,
    Down,
    PlanHover,
    ConfirmHover,
    AnimationHover,
    Hover,
    Grounded
  };
  enum class SuperType : std::int32_t { None, Fly, Down };

  static void Describe(engine::Type<Mini_AntigravityComponent>& type);
  /// Also gives the entity a message buffer.
  void Bake(ecs::Baker& baker) const;

  /// Posted on the character as the rise starts.
  engine::FixedString128 parentStartMessageName;
  engine::Handle<engine::Object> parentStartMessageValue;
  /// Posted on the character as the landing animation starts.
  engine::FixedString128 parentEndMessageName;
  engine::Handle<engine::Object> parentEndMessageValue;
  /// The rest are posted on this entity: as the rise starts, as the hover starts, as the descent is planned and as
  /// the flight is switched off, again as it is switched off, and as it takes effect.
  engine::FixedString128 startMessageName;
  engine::Handle<engine::Object> startMessageValue;
  engine::FixedString128 hoverMessageName;
  engine::Handle<engine::Object> hoverMessageValue;
  engine::FixedString128 endMessageName;
  engine::Handle<engine::Object> endMessageValue;
  engine::FixedString128 loseEffectMessageName;
  engine::Handle<engine::Object> loseEffectMessageValue;
  engine::FixedString128 takeEffectMessageName;
  engine::Handle<engine::Object> takeEffectMessageValue;
  /// Rises by itself; otherwise the character's own jumps lift it.
  bool isAutoFly = false;
  /// Seconds on the ground before each rise of an automatic flight.
  float isAutoFlyIntervalTime = 0;
  /// The flight time at which the character falls again.
  float hoverTime = 0;
  float timer = 0;
  /// While above 0, a falling character may begin to hover.
  float upStateTime = 0;
  /// Seconds of the rise animation, and how long before `hoverTime` the landing animation starts.
  float playParentAnimationTime = 0;
  float playAnimationStartTime = 0;
  /// How long before `hoverTime` the descent is planned.
  float playAnimationEndTime = 0;
  float jumpStateVectical = 0;
  /// The upward speed of the jump that starts a rise.
  float jumpVectical = 0;
  int layerMask = 0;
  int bulletLayerMask = 0;
  int superBulletLayerMask = 0;
  SuperType superType = SuperType::None;
  Status status = Status::None;
  /// Seconds of invincibility from the start of the landing animation.
  float invincibleTime = 0;

  /// A flight that stands for the super weapon, during which hover times and air speeds are left alone.
  bool isSuper() const { return layerMask == superBulletLayerMask; }
};

/// Multiplies the hover time of the flight once, when this entity's bullet layers match.
struct Mini_BuildToHoverTimeComponent {
  static void Describe(engine::Type<Mini_BuildToHoverTimeComponent>& type);

  bool isChange = false;
  float time = 1;
  BulletLayerMask bulletLayerMask;
};

/// Below a character: scales its air speed while its flight hovers and comes down.
struct Mini_SetParentSpeedComponent {
  static void Describe(engine::Type<Mini_SetParentSpeedComponent>& type);

  float speed = 1;
  /// Seconds spent in the scaled states.
  float timer = 0;
  /// The air speed before the scaling.
  float recordSpeed = 0;
  /// Whether the air speed is scaled now. Frames of no time, as in a pause, cannot tell the first from the others.
  bool isScaled = false;
};

}  // namespace Kestrova
