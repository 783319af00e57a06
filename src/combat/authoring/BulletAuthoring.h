#pragma once

#include "combat/components/BulletDefinition.h"
#include "engine/core/NamedList.h"
#include "engine/ecs/Baker.h"

namespace Kestrova {

/// Makes an entity an emitter. Kinds go by name, and their templates, messages and stand times are written in place.
struct BulletAuthoring {
  struct Target : BulletDefinition::Target {
    static void Describe(engine::Type<Target>& type);
    void Validate() const;

    ecs::TemplateRef prefab;
  };

  struct Bullet : BulletDefinition::Bullet {
    static void Describe(engine::Type<Bullet>& type);
    void Validate() const;

    ecs::TemplateRef prefab;
    std::string target;
    /// Degrees about the spawn's up axis. Each becomes a kind of its own, with the transform turned so far.
    std::vector<float> fan{0};
    ecs::Buffer<BulletMessage> messages;
    std::vector<BulletDefinition::StandTime> standTimes;
  };

  /// A bullet or a skill that is active from the start.
  struct Active {
    static void Describe(engine::Type<Active>& type);

    std::string name;
    float damageScale = 1;
  };

  static void Describe(engine::Type<BulletAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  /// The baked kinds of that name, which are several for a fan. Throws when there is none.
  static std::vector<int> KindsNamed(const BulletDefinition& definition, std::string_view name);

  float minAirSpeed = -engine::kInfinity;
  float maxAirSpeed = engine::kInfinity;
  engine::NamedList<Target> targets;
  engine::NamedList<Bullet> bullets;
  /// For an emitter without skills.
  std::vector<Active> active;

 private:
  void BakeBullet(ecs::Baker& baker, const std::string& name, const Bullet& bullet, BulletDefinition& definition) const;
};

/// Marks the template of a bullet that has a scene object.
struct BulletEntityManagedAuthoring {
  void Bake(ecs::Baker& baker) const;
};

}  // namespace Kestrova
