/*
 * Makes one attempt to spawn an enemy: it draws an area that the active groups allow, looks for a
 * free pose in it, and then orders the enemy with its key, its transform and its grown attributes.
 * Everything done to the enemy goes through the context's commands, and the world is only read.
 * Each way to fail comes before the first command, so a failed attempt orders nothing.
 */
#include <algorithm>
#include <optional>

#include "character/components/FollowTarget.h"
#include "combat/components/EffectDamage.h"
#include "engine/physics/collision/CollisionWorld.h"
#include "level/components/LevelShared.h"
#include "level/components/SpawnerDefinition.h"
#include "level/systems/HPParameter.h"
#include "level/systems/SpawnerContext.h"

namespace Kestrova {
namespace {

using engine::IsSet;
using engine::Pose;

/// The first usable entry from a random one on, or null.
const SpawnerDefinition::AreaIndex* DrawArea(const SpawnerDefinition::Spawner& spawner, const SpawnerContext& context) {
  // With 4 entries and a start of 3, the order is 3, 0, 1, 2. An entry that follows an unusable
  // one is therefore drawn more often, as it also takes that one's share. Without entries the loop
  // does not run and the result is null.
  const int count = std::ssize(spawner.areaIndices);
  const int start = context.random.NextInt(count);
  for (int i = 0; i < count; ++i) {
    const SpawnerDefinition::AreaIndex& entry = spawner.areaIndices[(start + i) % count];
    if (entry.layerMask.AreAllIn(context.layerMask)) return &entry;
  }
  return nullptr;
}

// In local space the drawn point is an offset from localOrigin; otherwise it is a world position
// and the origin plays no part.
Pose DrawPose(const SpawnerDefinition::Area& area, glm::vec3 localOrigin, engine::Random& random) {
  const glm::quat rotation = glm::slerp(area.from, area.to, random.NextFloat());
  const glm::vec3 point = random.NextPoint(area.aabb.min, area.aabb.max);
  return {area.space == SpawnerSpace::Local ? localOrigin + point : point, rotation};
}

// Free means that nothing in the collision world lies within the tolerance of the collider at that
// pose.
bool IsFree(const physics::Collider& collider, const Pose& pose) {
  physics::ClosestHitCollector collector(physics::CollisionWorld::kCollisionTolerance);
  return !engine::Get<physics::CollisionWorld>().Distance(physics::Probe(collider, pose), collector);
}

std::optional<Pose> FindPlace(const SpawnerDefinition::Area& area, int tries, ecs::Entity prefab,
                              const SpawnerContext& context) {
  // Only retries follow the hero's height.
  Pose pose = DrawPose(area, engine::ProjectOnPlane(context.playerPosition, engine::kUp), context.random);
  const auto* collider = context.world.Find<physics::Collider>(prefab);
  // A negative number of tries, or a prefab without a collider, takes the first pose untested.
  if (tries < 0 || !collider || collider->empty()) return pose;

  while (!IsFree(*collider, pose)) {
    // The number counts poses tested, the first included: 3 tries test up to three. Both 0 and 1
    // test just one.
    if (--tries <= 0) return std::nullopt;
    pose = DrawPose(area, context.playerPosition, context.random);
  }
  return pose;
}

/// An attribute as it has grown by some reading of the spawner clock.
class Strength {
 public:
  // With an interval, growth comes in whole steps: clock 65 and interval 20 give 3. Without one,
  // the clock itself is the number of steps, 65, and growth is smooth.
  Strength(const SpawnerAttribute& attribute, float clock)
      : attribute_(attribute), steps_(IsSet(attribute.interval) ? std::floor(clock / attribute.interval) : clock) {}

  void GiveTo(ecs::Entity enemy, ecs::Entity prefab, const SpawnerContext& context) const {
    const SpawnerAttribute& a = attribute_;
    const ecs::Commands& commands = context.commands;
    if (Applies(a.speedScale, a.speedScaleMax)) {
      commands.Set(enemy, FollowTargetSpeed{Grown(a.speedScale, a.speedScaleBuff, a.speedScaleMax)});
    }
    if (Applies(a.damageScale, a.damageScaleMax)) {
      const float scale = Grown(a.damageScale, a.damageScaleBuff, a.damageScaleMax);
      commands.Add(enemy, EffectDamage{scale, BulletLayerMask::AllLayers});
    }
    if (Applies(a.hp, a.hpMax)) GiveHP(enemy, prefab, Grown(a.hp, a.hpBuff, a.hpMax), context);
    // The three share one component, so if one applies, all are written.
    if (Applies(a.level, a.levelMax) || Applies(a.exp, a.expMax) || Applies(a.gold, a.goldMax)) {
      commands.Set(enemy, EffectTargetLevel{Grown(a.level, a.levelBuff, a.levelMax), Grown(a.exp, a.expBuff, a.expMax),
                                            Grown(a.gold, a.goldBuff, a.goldMax)});
    }
  }

 private:
  static bool Applies(float value, float cap) { return IsSet(value) && IsSet(cap); }
  static bool Applies(int value, int cap) { return value != 0 && cap > 0; }

  // The cap comes last: 10 growing by 2 over 3 steps makes 16, which a cap of 15 holds at 15.
  float Grown(float value, float growth, float cap) const { return std::min(value + growth * steps_, cap); }
  int Grown(int value, float growth, int cap) const {
    return std::min(engine::RoundToInt(static_cast<float>(value) + growth * steps_), cap);
  }

  static void GiveHP(ecs::Entity enemy, ecs::Entity prefab, int hp, const SpawnerContext& context) {
    context.commands.Set(enemy, EffectTarget{.hp = hp});
    const auto* inherited = context.world.Find<MessageParameter>(prefab);
    if (!inherited || inherited->empty()) return;

    // The prefab's buffer is copied and changed in the copy, so the prefab keeps its own values
    // for later enemies. Parameters other than HP are passed on as they are.
    ecs::Buffer<MessageParameter> parameters = *inherited;
    for (MessageParameter& parameter : parameters) {
      if (IsHPParameter(parameter)) parameter.value = hp;
    }
    context.commands.Set(enemy, std::move(parameters));
  }

  SpawnerAttribute attribute_;
  float steps_;
};

}  // namespace

bool SpawnerDefinition::Apply(const SpawnerContext& context, const SpawnerEntity& key, ecs::Entity prefab) const {
  const Spawner& spawner = spawners[key.spawnerIndex];
  const AreaIndex* entry = DrawArea(spawner, context);
  // An entry with the value -1 has no area: drawing it makes this attempt spawn nothing.
  if (!entry || entry->value == -1) return false;
  const auto pose = FindPlace(areas[entry->value], spawner.tryTimesPerArea, prefab, context);
  if (!pose) return false;

  const ecs::Entity enemy = context.commands.Instantiate(prefab);
  context.commands.Add(enemy, key);
  context.commands.Set(enemy, ecs::LocalTransform::At(*pose));
  if (entry->attributeIndex != -1) {
    const SpawnerAttribute& attribute = attributes[entry->attributeIndex];
    Strength(attribute * engine::Global<SpawnerShared>().attribute, context.clock).GiveTo(enemy, prefab, context);
  }
  return true;
}

}  // namespace Kestrova
