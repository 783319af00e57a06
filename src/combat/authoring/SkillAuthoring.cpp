/*
 * Bakes named skills into a SkillDefinition in which bullets, messages and prerequisites are
 * indices. Bullet names are looked up in the BulletDefinitionData of the same entity, so that has
 * to be baked first. Validate checks one skill by itself after loading, and Bake then resolves the
 * names that need the whole list. BakeKeys builds a second table that runs parallel to the skills.
 */
#include "combat/authoring/SkillAuthoring.h"

#include "engine/core/Lists.h"
#include "engine/core/Type.h"
#include "presentation/components/Message.h"

namespace Kestrova {

using engine::Append;
using engine::Error;

void SkillAuthoring::Bullet::Describe(engine::Type<Bullet>& type) {
  type.Required("name", &Bullet::name)
      .Field("damageScale", &Bullet::damageScale)
      .Field("chance", &Bullet::chance)
      .Field("flag", &Bullet::flag)
      .Shorthand("name");
}

void SkillAuthoring::Skill::Describe(engine::Type<Skill>& type) {
  type.Field("bullets", &Skill::bullets)
      .Field("duration", &Skill::duration)
      .Field("cooldown", &Skill::cooldown)
      .Field("rage", &Skill::rage)
      .Field("layerMask", &Skill::layerMask)
      .Field("prerequisites", &Skill::prerequisites)
      .Field("messages", &Skill::messages)
      .Field("keys", &Skill::keys)
      .Shorthand("bullets")
      .AfterLoad(&Skill::Validate);
}

void SkillAuthoring::Skill::Validate() const {
  if (duration < 0 || cooldown < 0) throw Error("the times of a skill cannot be negative");
  for (const Bullet& bullet : bullets) {
    // Clamping changes only what lies outside the range, so 0 and 1 pass. NaN equals nothing and
    // is refused too.
    if (bullet.chance != engine::Clamp01(bullet.chance)) throw Error("a chance lies in 0..1");
  }
}

void SkillAuthoring::Describe(engine::Type<SkillAuthoring>& type) {
  type.Field("skills", &SkillAuthoring::skills)
      .Field("keys", &SkillAuthoring::keys)
      .Field("active", &SkillAuthoring::active);
}

void SkillAuthoring::Bake(ecs::Baker& baker) const {
  if (!baker.Find<BulletDefinitionData>()) throw Error("skills need a BulletAuthoring written before them");
  // Add answers the buffer that is already there or makes an empty one, so this line both checks
  // the list and ensures that it exists.
  if (!baker.Add<BulletActiveIndex>().empty())
    throw Error("skills choose the bullets, so none can be listed as active");
  if (baker.Find<SkillDefinitionData>()) throw Error("an entity has only one set of skills");

  auto definition = std::make_shared<SkillDefinition>();
  for (const auto& [name, skill] : skills) BakeSkill(baker, name, skill, *definition);
  baker.Add(SkillDefinitionData{std::move(definition)});
  baker.Add<SkillStatus>();

  auto& activeIndices = baker.Add<SkillActiveIndex>();
  for (const auto& [name, damageScale] : active) activeIndices.push_back({skills.IndexOf(name, "skill"), damageScale});
  BakeKeys(baker);
}

void SkillAuthoring::BakeSkill(ecs::Baker& baker, const std::string& name, const Skill& skill,
                               SkillDefinition& definition) const {
  // Copies the base part only. The names in the written skill are turned into indices below.
  SkillDefinition::Skill& baked = definition.skills.emplace_back(skill);
  baked.name = name;
  // Taken by value because `index` is rewritten for each kind before the bullet is stored.
  for (Bullet bullet : skill.bullets) {
    const auto kinds = BulletAuthoring::KindsNamed(*baker.Find<BulletDefinitionData>()->definition, bullet.name);
    if (kinds.size() > 1 && bullet.chance != 1) throw Error("the fan \"{}\" cannot be left to chance", bullet.name);
    // A name may stand for several kinds, and each gets an entry with the same scale and flag. A
    // fan of kinds 3, 4 and 5 adds three bullets to the skill.
    for (const int kind : kinds) {
      bullet.index = kind;
      baked.bulletIndices.push_back(Append(definition.bullets, bullet));
    }
  }
  for (const SkillMessage& message : skill.messages) {
    baked.messageIndices.push_back(Append(baker.Add<SkillMessage>(), message));
    baker.Add<Message>();
    baker.Add<MessageParameter>();
  }
  // Searches the written list and not the baked one, so a skill may require another that comes
  // after it.
  for (const std::string& other : skill.prerequisites) baked.preIndices.push_back(skills.IndexOf(other, "skill"));
}

void SkillAuthoring::BakeKeys(ecs::Baker& baker) const {
  // The tag list of a BulletLayerMask has a fixed capacity, and that sets the limit.
  constexpr std::size_t kMostKeys = BulletLayerMask::Tags::capacity();
  if (keys.size() > kMostKeys) throw Error("an owner has at most {} keys", kMostKeys);

  auto definition = std::make_shared<SkillKeyDefinition>();
  for (const auto& [name, key] : keys) definition->keys.push_back(key);
  for (const auto& [name, skill] : skills) {
    // A skill without keys gets an empty entry too, which keeps positions here equal to the skill
    // indices.
    auto& keyIndices = definition->skills.emplace_back().keyIndices;
    for (const std::string& key : skill.keys) keyIndices.push_back(keys.IndexOf(key, "key"));
  }
  // Tested only after the loop, so a key that a skill names is looked up even when no keys are
  // written.
  if (keys.empty()) return;
  baker.Add(SkillKeyDefinitionData{std::move(definition)});
  baker.Add<BulletLayerMask>();
}

}  // namespace Kestrova
