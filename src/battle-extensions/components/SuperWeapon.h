#pragma once

#include <string>
#include <vector>

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Component.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// A springboard that, touched by a hero who holds its weapon with the rage for it, runs the weapon for its duration.
struct Mini_SuperWeaponSpringBoardComponent {
  enum class State { None, Enough, Insufficient };

  engine::FixedString128 superWeaponName;
  /// Posted to the springboard's object when the hero becomes able to use it, and when he no longer is. Nothing is
  /// posted for a springboard without a weapon name.
  engine::FixedString128 CanUseName;
  engine::Handle<engine::Object> CanUseParameter;
  engine::FixedString128 CanNotUseName;
  engine::Handle<engine::Object> CanNotUseParameter;
  /// Bits of the hero's BulletLayerMask switched on, and off, while the weapon runs.
  int openLayerMask = 0;
  int closeLayerMask = 0;
  /// The last answer posted.
  State isCanUse = State::None;
};

/// Lets the hero run super weapons from springboards.
struct Mini_SwitchBulletLayerMaskComponent {
  struct SuperWeapon {
    /// Into the hero's skill definition.
    int index = 0;
    engine::FixedString128 name;
  };

  /// One switch of the bullet layers.
  struct Switch {
    /// Opening, or closing.
    bool isStart = false;
    int openLayerMask = 0;
    int closeLayerMask = 0;
  };

  SuperWeapon superWeapon1, superWeapon2, superWeapon3;
  /// A switch of the bullet layers is due in the next frame: opening with `isStart`, closing without.
  bool isBegin = false;
  bool isStart = false;
  /// The masks of the last switch.
  int openLayerMask = 0;
  int closeLayerMask = 0;
  /// Every switch due in the next frame, in the order of the weapons' timers, since two weapons may start or end in one
  /// frame. The fields above describe the last of them.
  std::vector<Switch> dueSwitches;
};

/// A super weapon that runs, for `time` seconds.
struct Mini_SwitchBulletLayerMaskTimerBuffer {
  float time = 0;
  float timer = 0;
  int openLayerMask = 0;
  int closeLayerMask = 0;

  static constexpr auto kKind = ecs::kBuffer;
};

/// A springboard, which also gets the message buffer through which it lights and dims its object. Its contacts come
/// from a SimulationEventAuthoring beside it.
struct Mini_SuperWeaponSpringBoardAuthoring : Mini_SuperWeaponSpringBoardComponent {
  static void Describe(engine::Type<Mini_SuperWeaponSpringBoardAuthoring>& type);
  void Bake(ecs::Baker& baker) const;
};

/// The super weapons that a hero may run from springboards, each a skill of an earlier SkillAuthoring.
struct Mini_SwitchBulletLayerMaskAuthoring {
  struct SuperWeapon {
    static void Describe(engine::Type<SuperWeapon>& type);

    /// The weapon's name, as springboards give it.
    std::string name;
    std::string skill;
  };

  static void Describe(engine::Type<Mini_SwitchBulletLayerMaskAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  SuperWeapon superWeapon1, superWeapon2, superWeapon3;
};

}  // namespace Kestrova
