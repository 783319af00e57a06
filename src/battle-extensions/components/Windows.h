#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ecs/Component.h"
#include "engine/ecs/Entity.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// On a character or below it: makes it invincible for a while, once after a delay or at every interval.
struct Mini_InvincibleComponent {
  enum class Type : std::int32_t { None, Begin, Over };

  float timer = 0;
  /// Seconds of invincibility given each time.
  float duration = 0;
  /// Seconds before each grant.
  float intervalTime = 0;
  bool isCycle = false;
  Type status = Type::None;
};

struct Mini_InvincibleAuthoring {
  static void Describe(engine::Type<Mini_InvincibleAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  float _intervalTime = 0;
  float _duration = 0;
  bool _cycle = false;
};

/// Sends a character once in a straight line toward where the hero stands as it is switched on.
struct MiniDashComponent {
  static void Describe(engine::Type<MiniDashComponent>& type);

  /// 1 once the direction is set.
  int changeCount = 0;

  static constexpr auto kKind = ecs::kToggle;
};

/// Removes the entity while the hero's grounded flag equals `DestoryOnGround`.
struct Mini_DestroyOnGroundComponent {
  static void Describe(engine::Type<Mini_DestroyOnGroundComponent>& type);

  bool DestoryOnGround = false;
};

}  // namespace Kestrova
