#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/components/Bullet.h"
#include "combat/components/Skill.h"

namespace engine::ecs {
class World;
}

namespace Kestrova {

struct BulletDefinition;

/// `DontCooldown` lets a bullet kind's volleys run on when its skill starts again.
enum class SkillBulletFlag { DontCooldown = 1 };

/// One owner during one frame, as its skills see it.
struct SkillOwner {
  ecs::World& world;
  ecs::Entity entity;
  /// On the FixedFrame clock.
  double time;
  int layerMask;
  float cooldownScale;
  float& rage;
  const BulletDefinition& bulletDefinition;
  const ecs::Buffer<SkillActiveIndex>& activeIndices;
  ecs::Buffer<SkillStatus>& states;
  ecs::Buffer<BulletActiveIndex>& bulletActiveIndices;
  ecs::Buffer<BulletStatus>& bulletStates;
};

/// The skills that an owner can hold. Each runs and cools down in turn, and while it runs chooses what is fired.
struct SkillDefinition {
  /// A bullet kind that a skill may choose.
  struct Bullet {
    /// Into the bullets of the owner's BulletDefinition.
    int index = 0;
    engine::Flags<SkillBulletFlag> flag;
    float damageScale = 1;
    /// See ChanceDraw.
    float chance = 1;
  };

  /// With neither duration nor cooldown a skill is permanent: it runs at once and for good, whatever its conditions.
  struct Skill {
    /// What content calls it.
    std::string name;
    /// When set, it starts only while the owner's BulletLayerMask shares a bit with this.
    int layerMask = 0;
    /// The cost of a start.
    float rage = 0;
    /// Seconds, counted from its first shot.
    float duration = 0;
    float cooldown = 0;
    /// Into `bullets`.
    std::vector<int> bulletIndices;
    /// Into the SkillMessage buffer.
    std::vector<int> messageIndices;
    /// When there are any, it starts only while the owner holds one of these skills.
    std::vector<int> preIndices;
  };

  /// Advances the skills that the owner holds, and lists the bullet kinds that they choose.
  void Update(const SkillOwner& owner) const;

  std::vector<Bullet> bullets;
  std::vector<Skill> skills;
};

/// Makes an emitter an owner of skills.
struct SkillDefinitionData {
  std::shared_ptr<const SkillDefinition> definition;
};

}  // namespace Kestrova
