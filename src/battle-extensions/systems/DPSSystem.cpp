#include "battle-extensions/systems/DPSSystem.h"

#include <vector>

#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/EffectDamage.h"
#include "combat/components/SkillDefinition.h"
#include "engine/core/Engine.h"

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

/// Copies the statistics into the entries, and answers their total.
int Fill(ecs::Buffer<Mini_DPSBuffer>& entries, const SkillDefinition* skills,
         std::span<const EffectDamageStatistic> statistics) {
  if (skills && entries.size() < skills->skills.size()) {
    // Built afresh rather than appended to, so that a short list is never counted twice.
    entries = Entries(*skills);
  }
  int total = 0;
  // A bullet that several skills fire (the ranks of one skill often share one) has one statistic: the first of its
  // entries takes it, so that its damage is counted once in the total and in the rows.
  std::vector<bool> isTaken(statistics.size());
  for (Mini_DPSBuffer& entry : entries) {
    if (entry.bulletIndex < 0 || entry.bulletIndex >= std::ssize(statistics)) continue;
    const EffectDamageStatistic& statistic = statistics[entry.bulletIndex];
    const bool isFirst = !isTaken[entry.bulletIndex];
    isTaken[entry.bulletIndex] = true;
    entry.bulletValue = isFirst ? statistic.value : 0;
    entry.count = isFirst ? statistic.count : 0;
    total += entry.bulletValue;
  }
  return total;
}

template <class Data>
auto DefinitionOf(const ecs::World& world, ecs::Entity entity) {
  const auto* data = world.Find<const Data>(entity);
  return data ? data->definition : nullptr;
}

/// ApplkyEx: the sample of the hero's statistics.
void Apply(ecs::World& world, ecs::Entity hero) {
  auto* request = world.Find<Mini_DPSComponent>(hero);
  auto* entries = world.Find<Mini_DPSBuffer>(hero);
  if (!request || !entries) return;
  const auto* statistics = world.Find<const EffectDamageStatistic>(hero);
  request->value =
      Fill(*entries, DefinitionOf<SkillDefinitionData>(world, hero).get(),
           statistics ? std::span<const EffectDamageStatistic>(*statistics) : std::span<const EffectDamageStatistic>());
  world.Switch<Mini_DPSComponent>(hero, false);
}

SettlementSample MakeSample(int total, double seconds, std::span<const Mini_DPSBuffer> entries,
                            const Mini_Skill* groups, const LevelSkillNameDefinition* names) {
  SettlementSample sample{.total = total, .seconds = seconds};
  for (const Mini_DPSBuffer& entry : entries)
    sample.entries.push_back({entry.skillIndex, entry.bulletValue, entry.count});
  if (groups) {
    for (const Mini_Skill::Skill& group : groups->skillGroup) sample.groups.push_back({group.isShow, group.skill});
  }
  if (names) {
    for (const auto& name : names->skills) sample.skillNames.push_back(name.str());
  }
  return sample;
}

}  // namespace

void Mini_DPSSystem::Keep(const ecs::World& world, ecs::Entity hero) {
  Kept& kept = kept_ ? *kept_ : kept_.emplace();
  const auto* statistics = world.Find<const EffectDamageStatistic>(hero);
  if (statistics) {
    kept.statistics.assign(statistics->begin(), statistics->end());
  } else {
    kept.statistics.clear();
  }
  kept.skills = DefinitionOf<SkillDefinitionData>(world, hero);
  const auto* groups = world.Find<const Mini_NewDPSComponent>(groups_.First());
  kept.groups = groups ? groups->skill : nullptr;
  kept.names = DefinitionOf<LevelSkillNameDefinitionData>(world, names_.First());
}

SettlementSample Mini_DPSSystem::Kept::Sample(double seconds) const {
  ecs::Buffer<Mini_DPSBuffer> entries;
  const int total = Fill(entries, skills.get(), statistics);
  return MakeSample(total, seconds, entries, groups.get(), names.get());
}

Mini_DPSSystem::Mini_DPSSystem() { Require<ThirdPersonPlayer>(); }

void Mini_DPSSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const ecs::Entity hero = world.Singleton<const ThirdPersonPlayer>().ControlledCharacter;
  // Damage per second is over the run, not over the game clock, which counts the lobby and every run before.
  if (runStart_.HasBegun(world) && hero) runBegan_ = context.elapsedTime;
  const double seconds = context.elapsedTime - runBegan_;
  // Her statistics go with her, while the defeat's panel opens only once she has gone: it is shown what she had dealt.
  if (world.Has<Mini_DPSComponent>(hero)) Keep(world, hero);
  const bool isAskedOfNoHero = engine::Global<DamageStatisticsSource>().TakeRequestOfNoHero();
  if (requested_.IsEmpty() && !(isAskedOfNoHero && kept_)) return;

  requested_.ForEach([&](ecs::Entity) { Apply(world, hero); });
  auto& hud = Mini_UMainInside::Instance();
  if (!hud) return;
  if (const auto sample = ReadSample(world, seconds)) {
    hud->SetSettlement(*sample);
  } else if (kept_) {
    hud->SetSettlement(kept_->Sample(seconds));
  }
}

std::optional<SettlementSample> Mini_DPSSystem::ReadSample(const ecs::World& world, double seconds) const {
  const ecs::Entity holder = holders_.First();
  if (!holder) return std::nullopt;
  const ecs::Entity buffer = buffers_.First();
  const auto* groups = world.Find<const Mini_NewDPSComponent>(groups_.First());
  return MakeSample(world.Get<const Mini_DPSComponent>(holder).value, seconds,
                    buffer ? std::span<const Mini_DPSBuffer>(world.Get<const Mini_DPSBuffer>(buffer))
                           : std::span<const Mini_DPSBuffer>(),
                    groups ? groups->skill.get() : nullptr,
                    DefinitionOf<LevelSkillNameDefinitionData>(world, names_.First()).get());
}

void DamageStatisticsSource::Use() {
  isAskedOfNoHero_ = holders_.IsEmpty();
  holders_.SwitchAll<Mini_DPSComponent>(true);
}

bool DamageStatisticsSource::TakeRequestOfNoHero() { return std::exchange(isAskedOfNoHero_, false); }

}  // namespace Kestrova
