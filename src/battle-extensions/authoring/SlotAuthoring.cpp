/*
 * Registers the fields of the slot machine and super weapon types by name, and bakes their
 * authored forms into components. The two bakes that refer to skills look them up by name in the
 * SkillDefinitionData already on the baker and store positions in its skill list, so that data has
 * to be baked first. A bad name or value throws an engine::Error instead of yielding a partly
 * filled component.
 */
#include "battle-extensions/components/Slot.h"
#include "battle-extensions/components/SuperWeapon.h"
#include "combat/components/SkillDefinition.h"
#include "engine/core/Error.h"
#include "engine/core/Type.h"
#include "engine/ecs/Baker.h"
#include "presentation/components/Message.h"

namespace Kestrova {

void Mini_SlotComponent::Describe(engine::Type<Mini_SlotComponent>& type) {
  using T = Mini_SlotComponent;
  // Each string is given separately from its member pointer, so renaming a member leaves the
  // described name as it was.
  type.Field("upgradeIndex", &T::upgradeIndex)
      .Field("upstageIndex", &T::upstageIndex)
      .Field("superGradeIndex", &T::superGradeIndex)
      .Field("settlementIndex", &T::settlementIndex)
      .Field("goldWeight", &T::goldWeight)
      .Field("goldWeight_A", &T::goldWeight_A)
      .Field("goldCount_A", &T::goldCount_A)
      .Field("goldWeight_B", &T::goldWeight_B)
      .Field("goldCount_B", &T::goldCount_B)
      .Field("goldWeight_C", &T::goldWeight_C)
      .Field("goldCount_C", &T::goldCount_C)
      .Field("rewardWeight", &T::rewardWeight)
      .Field("rewardWeight_A", &T::rewardWeight_A)
      .Field("rewardWeight_B", &T::rewardWeight_B)
      .Field("rewardWeight_C", &T::rewardWeight_C)
      .Field("_rewardName", &T::_rewardName);
}

void Mini_SlotSkill::Stage::Describe(engine::Type<Stage>& type) {
  type.Field("name", &Stage::name).Field("weight", &Stage::weight);
}

void Mini_SlotSkillAuthoring::Skill::Describe(engine::Type<Skill>& type) {
  type.Field("name", &Skill::name)
      .Field("finally1", &Skill::finally1)
      .Field("finally2", &Skill::finally2)
      .Field("firstSkillWeight", &Skill::firstSkillWeight)
      .Field("weight", &Skill::weight)
      .Field("stage", &Skill::stage)
      .Field("excludeStage", &Skill::excludeStage)
      .AfterLoad([](const Skill& skill) {
        // The final forms fill in order: `finally1` alone or neither is accepted, `finally2` alone
        // is not.
        if (skill.finally1.empty() && !skill.finally2.empty()) throw engine::Error("a second final form needs a first");
        // Both ends are allowed: 0 is no chance, 3 is three in ten and 10 is certain.
        if (skill.firstSkillWeight < 0 || skill.firstSkillWeight > 10) {
          throw engine::Error("firstSkillWeight is a chance in tenths, from 0 to 10");
        }
      });
}

void Mini_SlotSkillAuthoring::Describe(engine::Type<Mini_SlotSkillAuthoring>& type) {
  type.Field("skills", &Mini_SlotSkillAuthoring::skills);
}

// Builds one slot entry per defined skill, in the definition's order, so that an index into one
// list also fits the other. With skills A, B and C, an entry for B whose `finally1` is C lands at
// index 1 with `finallyIndex1` 2 and `finallyIndex2` 0.
void Mini_SlotSkillAuthoring::Bake(ecs::Baker& baker) const {
  const auto* owner = baker.Find<SkillDefinitionData>();
  if (!owner) throw engine::Error("the slot machine needs a SkillAuthoring written before it");
  const auto& defined = owner->definition->skills;
  const auto indexOf = [&](const std::string& name) {
    if (name.empty()) return 0;
    const auto found = std::ranges::find(defined, name, &SkillDefinition::Skill::name);
    if (found == defined.end()) throw engine::Error("there is no skill \"{}\"", name);
    // Index 0 stands for no final form, so the first skill cannot be one.
    if (found == defined.begin()) throw engine::Error("the first skill \"{}\" cannot be a final form", name);
    // The cast keeps both returns of the lambda an int; the iterator difference has another type,
    // and the deduced return types would clash.
    return static_cast<int>(found - defined.begin());
  };

  auto slot = std::make_shared<Mini_SlotSkill>();
  // Seeds every skill by name first, so those that designers leave out still hold their place with
  // default values.
  for (const SkillDefinition::Skill& skill : defined) slot->skill.push_back({.name = skill.name});
  for (const auto& [name, skill] : skills) {
    const auto found = std::ranges::find(defined, name, &SkillDefinition::Skill::name);
    if (found == defined.end()) throw engine::Error("there is no skill \"{}\"", name);
    // Replaces the seeded entry whole. `name` is the key that finds the skill, while `skill.name`
    // may give the slot a different name; left empty, the key is used.
    slot->skill[found - defined.begin()] = {.name = skill.name.empty() ? name : skill.name,
                                            .finallyIndex1 = indexOf(skill.finally1),
                                            .finallyIndex2 = indexOf(skill.finally2),
                                            .firstSkillWeight = skill.firstSkillWeight,
                                            .weight = skill.weight,
                                            .stage = skill.stage,
                                            .excludeStage = skill.excludeStage};
  }
  baker.Add(Mini_SlotSkillComponent{std::move(slot)});
}

void Mini_SuperWeaponSpringBoardAuthoring::Describe(engine::Type<Mini_SuperWeaponSpringBoardAuthoring>& type) {
  using T = Mini_SuperWeaponSpringBoardAuthoring;
  type.Field("superWeaponName", &T::superWeaponName)
      .Field("CanUseName", &T::CanUseName)
      .Field("CanUseParameter", &T::CanUseParameter)
      .Field("CanNotUseName", &T::CanNotUseName)
      .Field("CanNotUseParameter", &T::CanNotUseParameter)
      .Field("openLayerMask", &T::openLayerMask)
      .Field("closeLayerMask", &T::closeLayerMask);
}

void Mini_SuperWeaponSpringBoardAuthoring::Bake(ecs::Baker& baker) const {
  baker.Add(Mini_SuperWeaponSpringBoardComponent(*this));
  // Added only when the entity has none, so a Message baked earlier stays as it is.
  if (!baker.Find<Message>()) baker.AddSwitchedOff<Message>();
}

void Mini_SwitchBulletLayerMaskAuthoring::SuperWeapon::Describe(engine::Type<SuperWeapon>& type) {
  type.Field("name", &SuperWeapon::name).Field("skill", &SuperWeapon::skill);
}

void Mini_SwitchBulletLayerMaskAuthoring::Describe(engine::Type<Mini_SwitchBulletLayerMaskAuthoring>& type) {
  using T = Mini_SwitchBulletLayerMaskAuthoring;
  type.Field("superWeapon1", &T::superWeapon1)
      .Field("superWeapon2", &T::superWeapon2)
      .Field("superWeapon3", &T::superWeapon3);
}

void Mini_SwitchBulletLayerMaskAuthoring::Bake(ecs::Baker& baker) const {
  // Not checked here, because weapons without a skill can be baked with no definition at all.
  const auto* owner = baker.Find<SkillDefinitionData>();
  const auto bake = [&](const SuperWeapon& weapon) {
    Mini_SwitchBulletLayerMaskComponent::SuperWeapon baked{.name = weapon.name};
    // The name is kept and the index stays at its default.
    if (weapon.skill.empty()) return baked;
    if (!owner) throw engine::Error("super weapons need a SkillAuthoring written before them");
    const auto& skills = owner->definition->skills;
    const auto found = std::ranges::find(skills, weapon.skill, &SkillDefinition::Skill::name);
    if (found == skills.end()) throw engine::Error("there is no skill \"{}\"", weapon.skill);
    // Counted from 0 in the definition's order, so reordering the skills there needs a new bake.
    baked.index = static_cast<int>(found - skills.begin());
    return baked;
  };
  baker.Add(Mini_SwitchBulletLayerMaskComponent{
      .superWeapon1 = bake(superWeapon1), .superWeapon2 = bake(superWeapon2), .superWeapon3 = bake(superWeapon3)});
  // Goes in even when none of the three weapons names a skill.
  baker.Add<Mini_SwitchBulletLayerMaskTimerBuffer>();
}

}  // namespace Kestrova
