#include "battle-extensions/systems/DPSSystem.h"

#include <vector>

#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/EffectDamage.h"
#include "combat/components/SkillDefinition.h"

namespace Kestrova {
namespace {

/// One entry for each bullet of each skill, in skill order and then bullet order.
ecs::Buffer<Mini_DPSBuffer> Entries(const SkillDefinition& skills) {
  ecs::Buffer<Mini_DPSBuffer> entries;
  for (std::size_t s = 0; s < skills.skills.size(); ++s) {
    const SkillDefinition::Skill& skill = skills.skills[s];
    const int parent = skill.preIndices.empty() ? 0 : skill.preIndices.front();
    for (const int bullet : skill.bulletIndices) {
      if (bullet < 0 || bullet >= std::ssize(skills.bullets)) continue;
      entries.push_back(
          {.skillIndex = static_cast<int>(s), .bulletIndex = skills.bullets[bullet].index, .parentIndex = parent});
    }
  }
  return entries;
}

/// ApplkyEx: the sample of the hero's statistics.
void Apply(ecs::World& world, ecs::Entity hero) {
  auto* request = world.Find<Mini_DPSComponent>(hero);
  auto* entries = world.Find<Mini_DPSBuffer>(hero);
  if (!request || !entries) return;
  const auto* skills = world.Find<const SkillDefinitionData>(hero);
  if (skills && skills->definition && entries->size() < skills->definition->skills.size()) {
    // Built afresh rather than appended to, so that a short list is never counted twice.
    *entries = Entries(*skills->definition);
  }
  const auto* statistics = world.Find<const EffectDamageStatistic>(hero);
  int total = 0;
  // A bullet that several skills fire (the ranks of one skill often share one) has one statistic: the first of its
  // entries takes it, so that its damage is counted once in the total and in the rows.
  std::vector<bool> isTaken(statistics ? statistics->size() : 0);
  for (Mini_DPSBuffer& entry : *entries) {
    if (!statistics || entry.bulletIndex < 0 || entry.bulletIndex >= std::ssize(*statistics)) continue;
    const EffectDamageStatistic& statistic = (*statistics)[entry.bulletIndex];
    const bool isFirst = !isTaken[entry.bulletIndex];
    isTaken[entry.bulletIndex] = true;
    entry.bulletValue = isFirst ? statistic.value : 0;
    entry.count = isFirst ? statistic.count : 0;
    total += entry.bulletValue;
  }
  request->value = total;
  world.Switch<Mini_DPSComponent>(hero, false);
}

}  // namespace

Mini_DPSSystem::Mini_DPSSystem() { Require<ThirdPersonPlayer>(); }

void Mini_DPSSystem::OnUpdate(ecs::Context& context) {
  if (requested_.IsEmpty()) return;
  ecs::World& world = context.world;
  const ecs::Entity hero = world.Singleton<const ThirdPersonPlayer>().ControlledCharacter;
  requested_.ForEach([&](ecs::Entity) { Apply(world, hero); });
  auto& hud = Mini_UMainInside::Instance();
  if (!hud) return;
  if (const auto sample = ReadSample(world)) hud->SetSettlement(*sample);
}

std::optional<SettlementSample> Mini_DPSSystem::ReadSample(const ecs::World& world) const {
  const ecs::Entity holder = holders_.First();
  if (!holder) return std::nullopt;
  SettlementSample sample{.total = world.Get<const Mini_DPSComponent>(holder).value};
  if (const ecs::Entity entity = buffers_.First()) {
    for (const Mini_DPSBuffer& entry : world.Get<const Mini_DPSBuffer>(entity)) {
      sample.entries.push_back({entry.skillIndex, entry.bulletValue, entry.count});
    }
  }
  if (const ecs::Entity entity = groups_.First()) {
    if (const auto& groups = world.Get<const Mini_NewDPSComponent>(entity).skill) {
      for (const Mini_Skill::Skill& group : groups->skillGroup) sample.groups.push_back({group.isShow, group.skill});
    }
  }
  if (const ecs::Entity entity = names_.First()) {
    if (const auto& names = world.Get<const LevelSkillNameDefinitionData>(entity).definition) {
      for (const auto& name : names->skills) sample.skillNames.push_back(name.str());
    }
  }
  return sample;
}

void DamageStatisticsSource::Use() { holders_.SwitchAll<Mini_DPSComponent>(true); }

}  // namespace Kestrova
