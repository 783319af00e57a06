/*
 * Holds skills as they are written, with names where the baked definitions have indices. The
 * nested types extend their baked counterparts, so baking copies the base part and resolves the
 * rest.
 */
#pragma once

#include "combat/authoring/BulletAuthoring.h"
#include "combat/components/SkillDefinition.h"
#include "combat/components/SkillKeyDefinition.h"

namespace Kestrova {

/// Gives skills to the emitter that an earlier BulletAuthoring made. They are numbered in the order written.
struct SkillAuthoring {
  struct Bullet : SkillDefinition::Bullet {
    static void Describe(engine::Type<Bullet>& type);

    // A bullet kind or a whole fan. The inherited `index` is filled from it during baking.
    std::string name;
  };

  struct Skill : SkillDefinition::Skill {
    static void Describe(engine::Type<Skill>& type);
    void Validate() const;

    std::vector<Bullet> bullets;
    ecs::Buffer<SkillMessage> messages;
    std::vector<std::string> prerequisites;
    std::vector<std::string> keys;
  };

  static void Describe(engine::Type<SkillAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  engine::NamedList<Skill> skills;
  engine::NamedList<SkillKeyDefinition::Key> keys;
  // The names here are those of skills, although the type belongs to bullets.
  std::vector<BulletAuthoring::Active> active;

 private:
  void BakeSkill(ecs::Baker& baker, const std::string& name, const Skill& skill, SkillDefinition& definition) const;
  void BakeKeys(ecs::Baker& baker) const;
};

}  // namespace Kestrova
