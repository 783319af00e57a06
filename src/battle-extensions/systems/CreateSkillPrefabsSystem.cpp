/*
 * Replaces entities in the level with the prefab of a skill that the hero holds. The controlled
 * character carries both the table from skill names to prefabs and the list of held skills. Each
 * entity moves through its states across updates: it picks a skill, counts down while the prefab
 * loads, creates the prefab at its own position and is then destroyed. Changes to the world's
 * entities go through deferred commands.
 */
#include "battle-extensions/systems/CreateSkillPrefabsSystem.h"

#include <algorithm>
#include <array>
#include <limits>

#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/PrefabLoader.h"
#include "combat/components/Skill.h"
#include "engine/core/Random.h"
#include "engine/ecs/Transforms.h"
#include "level/components/Spawner.h"

namespace Kestrova {
namespace {

using State = Mini_CreateSkillPrefabsComponent::State;
using Table = ecs::Buffer<Mini_CreateSkillPrefabsBuffer>;

const Mini_CreateSkillPrefabsBuffer* FindEntry(const Table& table, const engine::FixedString128& name) {
  const auto entry = std::ranges::find(table, name, &Mini_CreateSkillPrefabsBuffer::skillName);
  return entry == table.end() ? nullptr : &*entry;
}

/// A candidate whose skill the hero holds, drawn evenly; `nullName` when it holds none.
engine::FixedString128 Choose(const Mini_CreateSkillPrefabsComponent& standIn, const Table& table,
                              const ecs::Buffer<SkillActiveIndex>* held, engine::Random& random) {
  // Sized by the name list's capacity, so one index per name always fits.
  std::array<int, decltype(standIn.skillName)::capacity()> heldCandidates;
  std::size_t count = 0;
  for (std::size_t i = 0; i < standIn.skillName.size(); ++i) {
    const auto* entry = FindEntry(table, standIn.skillName[i]);
    const int index = entry ? entry->index : 0;
    if (held && std::ranges::find(*held, index, &SkillActiveIndex::value) != held->end()) {
      heldCandidates[count++] = static_cast<int>(i);
    }
  }
  // Drawn even when there is no candidate, so each call advances the generator by the same amount.
  const std::uint64_t drawn = random.NextBits();
  if (count == 0) return standIn.nullName;
  // Scales a 32-bit draw to an index below `count` without a modulo: with three candidates, a draw
  // of 0x80000000 gives 1.
  return standIn.skillName[heldCandidates[drawn * count >> 32]];
}

}  // namespace

bool Mini_CreateSkillPrefabsComponent::CreatePrfab(ecs::TemplateRef entity, PrefabLoader& loader,
                                                   const ecs::Commands& commands, glm::vec3 position,
                                                   const SpawnerEntity* marker) {
  const ecs::Entity root = loader.TryGetOrLoadPrefabRoot(entity);
  // The prefab is not loaded yet. Nothing has been recorded at this point, so the caller can
  // simply try again.
  if (!root) return false;
  const ecs::Entity spawned = commands.Instantiate(root);
  const ecs::Commands setUp = commands.WithKey(1);
  // The new entity takes over the SpawnerEntity of the one it replaces.
  if (marker) setUp.Add(spawned, *marker);
  // Only the position is passed on; rotation and scale take the component's defaults.
  setUp.Add(spawned, ecs::LocalTransform{.position = position});
  return true;
}

bool Mini_CreateSkillPrefabsComponent::LoadPrefab(ecs::TemplateRef entity, PrefabLoader& loader) {
  // Asks for the prefab without creating anything, so that it can load ahead of its use.
  return static_cast<bool>(loader.TryGetOrLoadPrefabRoot(entity));
}

Mini_CreateSkillPrefabsSystem::Mini_CreateSkillPrefabsSystem() { Require<ThirdPersonPlayer>(); }

void Mini_CreateSkillPrefabsSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const ecs::Entity hero = world.Singleton<const ThirdPersonPlayer>().ControlledCharacter;
  const Table* table = world.Find<const Mini_CreateSkillPrefabsBuffer>(hero);
  // Without a table on the hero no entity advances, and the countdowns stand still as well.
  if (!table) return;
  const auto* held = world.Find<const SkillActiveIndex>(hero);
  auto& loader = engine::Get<PrefabLoader>();
  const ecs::Commands commands = context.DeferredCommands();
  const float deltaTime = context.deltaTime;

  standIns_.ForEachChunk([&](const ecs::Chunk& chunk) {
    // One generator serves a whole chunk, so its entities get successive draws, and mixing in the
    // chunk index gives chunks different seeds within one update.
    auto random =
        engine::Random::FromIndex(static_cast<std::uint32_t>(chunk.index()) ^ engine::FoldBits(context.elapsedTime));
    chunk.ForEach([&](ecs::Entity entity, Mini_CreateSkillPrefabsComponent& standIn,
                      const ecs::LocalTransform& transform, const SpawnerEntity* marker) {
      switch (standIn.isStart) {
        case State::None: {
          const engine::FixedString128 chosen = Choose(standIn, *table, held, random);
          if (!standIn.entity) {
            // `nullName` is looked up like any other name, so an entry under it serves as the
            // fallback. If nothing matches, the state stays at None and a new choice is made in
            // the next update.
            if (const auto* entry = FindEntry(*table, chosen)) {
              standIn.entity = entry->entity;
              standIn.isStart = State::Start;
            }
          }
          break;
        }
        case State::Start:
          standIn.time -= deltaTime;
          // The countdown alone moves the state on, whether or not the prefab has loaded by then.
          if (standIn.time <= 0) standIn.isStart = State::Loding;
          // `skillIndex` serves as the loaded mark: once it is 1, the loader is not asked again in
          // this state.
          if (standIn.skillIndex <= 0 && Mini_CreateSkillPrefabsComponent::LoadPrefab(standIn.entity, loader)) {
            standIn.skillIndex = 1;
          }
          break;
        case State::Loding:
          // A failed attempt leaves the state as it is, so creation is retried in each update
          // until the prefab is there.
          if (Mini_CreateSkillPrefabsComponent::CreatePrfab(standIn.entity, loader, commands, transform.position,
                                                            marker)) {
            // The destruction is deferred, so this state keeps the entity from creating a second
            // prefab if it is visited again before then.
            standIn.isStart = State::Over;
            commands.WithKey(std::numeric_limits<int>::max()).Destroy(entity);
          }
          break;
        case State::Over:
          break;
      }
    });
  });
}

}  // namespace Kestrova
