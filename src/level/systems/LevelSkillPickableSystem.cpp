/*
 * Turns picked pickups into a queue of choices and shows them one at a time on the entity that
 * holds the skill definition. Collect gathers from chunks in parallel and then moves the results
 * to the queue on the calling thread. Select publishes the next choice that has something to show,
 * but waits while LevelSkill is still on, since that means the previous one is pending.
 */
#include "level/systems/LevelSkillPickableSystem.h"

#include "level/components/LevelSkillDefinition.h"

namespace Kestrova {

void LevelSkillPickableSystem::OnUpdate(ecs::Context& context) {
  Collect(context);
  Select(context);
}

void LevelSkillPickableSystem::Collect(ecs::Context& context) {
  picked_.ParallelForEachChunk([&](const ecs::Chunk& chunk) {
    // Each chunk seeds its own generator from its index and the time, so parallel chunks share no
    // random state.
    auto random = engine::Random::FromIndex(chunk.index() ^ engine::FoldBits(context.elapsedTime));
    chunk.ForEach([&](ecs::Entity pickup, const LevelSkillPickable& grant, const PickableStatus& status) {
      if (!status.entity) return;
      // With the grant switched off, the pickup leaves the query and does not pay out again.
      context.world.Switch<LevelSkillPickable>(pickup, false);
      // The upper bound is exclusive, so a min of 1 and a max of 3 can give 3.
      const int count = random.NextInt(grant.min, grant.max + 1);
      for (int index = 0; index < count; ++index) {
        collected_.Push({grant.selection, grant.priorityToStyleIndex, index, count, status.entity, pickup});
      }
    });
  });
  for (const Result& result : collected_.Drain()) results_.push_back(result);
}

void LevelSkillPickableSystem::Select(ecs::Context& context) {
  ecs::World& world = context.world;
  const ecs::Entity holder = world.SingletonEntity<LevelSkillDefinitionData>();
  // Without a LevelSkill buffer there is nowhere to show cards, so the queued choices are
  // discarded.
  if (!world.Has<LevelSkill>(holder)) return results_.clear();
  if (world.IsOn<LevelSkill>(holder)) return;

  world.Get<LevelSkill>(holder).clear();
  auto random = engine::Random::FromIndex(engine::FoldBits(context.elapsedTime));
  // The pop also runs after a success, so the published choice leaves the queue along with the
  // dropped ones before it.
  for (bool isPublished = false; !isPublished && !results_.empty(); results_.pop_front()) {
    isPublished = Publish(results_.front(), world, holder, random);
  }
}

bool LevelSkillPickableSystem::Publish(const Result& result, ecs::World& world, ecs::Entity holder,
                                       engine::Random& random) {
  const auto* held = world.Find<const SkillActiveIndex>(result.entity);
  if (!held) return false;
  const auto* groups = world.Find<const LevelSkillGroup>(result.entity);
  const LevelSkillDefinition& definition = *world.Get<const LevelSkillDefinitionData>(holder).definition;
  auto& cards = world.Get<LevelSkill>(holder);
  const int maxCount = result.priorityToStyleIndex != 0 ? 1 : 0;
  const int priority =
      definition.Select(*held, groups ? *groups : std::span<const LevelSkillGroup>(), cards, random, maxCount);

  // A pickup whose earlier choices were shown goes on without cards, so that the HUD gets to close its panel.
  LevelSkillVersion& version = world.Get<LevelSkillVersion>(holder);
  if (cards.empty() && (result.index == 0 || result.version != version.entity)) return false;

  // The number rises with a pickup's first choice; later ones keep it and differ by index. The
  // entity stored here is what the check above compares for them.
  version = {.value = version.value + (result.index == 0 ? 1 : 0),
             .index = result.index,
             .count = result.count,
             .priority = priority + result.priorityToStyleIndex,
             .selection = result.selection,
             .entity = result.version};
  world.Switch<LevelSkill>(holder, true);
  return true;
}

}  // namespace Kestrova
