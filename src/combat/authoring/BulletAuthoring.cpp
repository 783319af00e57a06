/*
 * Loads, checks and bakes emitters. Describe lists the fields of each type, and the targets and
 * bullets are validated once loaded. Bake then replaces names by indices: targets and bullets go
 * into a BulletDefinition, their prefabs and messages into buffers on the entity, and each fan
 * angle becomes a separate kind. Active names and damage statistics have to wait until all bullets
 * are baked, because they depend on the finished list of kinds. Invalid input is reported by
 * throwing.
 */
#include "combat/authoring/BulletAuthoring.h"

#include "combat/components/BulletInstance.h"
#include "combat/components/EffectDamage.h"
#include "engine/core/Lists.h"
#include "engine/core/Type.h"
#include "engine/ecs/ComponentRegistry.h"
#include "presentation/components/Message.h"

namespace Kestrova {
namespace {

using engine::Append;
using engine::Error;

/// Together these bound the shots that one step has to work through.
constexpr float kShortestPause = 0.001f;
constexpr int kLargestCapacity = 1000;

// Zero counts as no pause at all, so 0 and 0.001 pass, while 0.0005 and negative values fail.
bool IsPause(float seconds) { return seconds == 0 || seconds >= kShortestPause; }

}  // namespace

void BulletAuthoring::Target::Describe(engine::Type<Target>& type) {
  type.Field("space", &Target::space)
      .Field("aabb", &Target::aabb)
      .Field("rotation", &Target::rotation)
      .Field("randomAxes", &Target::randomAxes)
      .Field("randomAngle", &Target::randomAngle)
      .Field("prefab", &Target::prefab)
      .Field("hitWith", &Target::hitWith)
      .Field("minDistance", &Target::minDistance)
      .Field("maxDistance", &Target::maxDistance)
      .Field("dot", &Target::dot)
      .Field("cooldown", &Target::cooldown)
      .Field("location", &Target::location)
      .Field("groundBelongsTo", &Target::groundBelongsTo)
      .Field("coordinate", &Target::coordinate)
      .AfterLoad(&Target::Validate);
}

void BulletAuthoring::Target::Validate() const {
  // A search range and a prefab must come together: a range without a prefab or layers throws, and
  // so does a prefab without a range. Layers alone, with no range, are accepted.
  if (needsTarget() && !(prefab && hitWith)) throw Error("a search needs a prefab and the layers hitWith");
  if (!needsTarget() && prefab) throw Error("a search needs a maxDistance above its minDistance");
}

void BulletAuthoring::Bullet::Describe(engine::Type<Bullet>& type) {
  // Only the prefab and the target must be written; other fields keep their defaults when left
  // out.
  type.Required("prefab", &Bullet::prefab)
      .Required("target", &Bullet::target)
      .Field("transform", &Bullet::transform)
      .Field("fan", &Bullet::fan)
      .Field("linearSpeed", &Bullet::linearSpeed)
      .Field("angularSpeed", &Bullet::angularSpeed)
      .Field("animationCurveSpeed", &Bullet::animationCurveSpeed)
      .Field("targetPositionInterpolation", &Bullet::targetPositionInterpolation)
      .Field("capacity", &Bullet::capacity)
      .Field("interval", &Bullet::interval)
      .Field("cooldown", &Bullet::cooldown)
      .Field("times", &Bullet::times)
      .Field("startTime", &Bullet::startTime)
      .Field("delayTime", &Bullet::delayTime)
      .Field("location", &Bullet::location)
      .Field("targetLocation", &Bullet::targetLocation)
      .Field("space", &Bullet::space)
      .Field("targetSpace", &Bullet::targetSpace)
      .Field("direction", &Bullet::direction)
      .Field("followTarget", &Bullet::followTarget)
      .Field("layerMask", &Bullet::layerMask)
      .Field("messages", &Bullet::messages)
      .Field("standTimes", &Bullet::standTimes)
      .AfterLoad(&Bullet::Validate);
}

void BulletAuthoring::Bullet::Validate() const {
  if (!IsPause(interval) || !IsPause(cooldown))
    throw Error("interval and cooldown are 0 or at least {}", kShortestPause);
  if (startTime < 0 || delayTime < 0) throw Error("the times of a bullet cannot be negative");
  if (capacity < 0 || capacity > kLargestCapacity) throw Error("a capacity lies in 0..{}", kLargestCapacity);
  // A value that differs from its clamped self is out of range: 1.2 clamps to 1 and is refused.
  if (targetPositionInterpolation != engine::Clamp01(targetPositionInterpolation)) {
    throw Error("targetPositionInterpolation lies in 0..1");
  }
  // BakeBullet adds one kind for each angle, so an empty fan would leave the bullet's name without
  // any kind.
  if (fan.empty()) throw Error("a fan needs at least one angle");
}

void BulletAuthoring::Active::Describe(engine::Type<Active>& type) {
  type.Required("name", &Active::name).Field("damageScale", &Active::damageScale).Shorthand("name");
}

void BulletAuthoring::Describe(engine::Type<BulletAuthoring>& type) {
  type.Field("minAirSpeed", &BulletAuthoring::minAirSpeed)
      .Field("maxAirSpeed", &BulletAuthoring::maxAirSpeed)
      .Field("targets", &BulletAuthoring::targets)
      .Field("bullets", &BulletAuthoring::bullets)
      .Field("active", &BulletAuthoring::active);
}

void BulletAuthoring::Bake(ecs::Baker& baker) const {
  // Every successful bake ends by adding this component, so finding it means that the entity
  // already is an emitter.
  if (baker.Find<BulletDefinitionData>()) throw Error("an entity is only one emitter; put others on children");
  auto definition = std::make_shared<BulletDefinition>(minAirSpeed, maxAirSpeed);
  // Creates the buffer even when there are no targets or bullets. The later Add calls for it rely
  // on getting this same buffer back, or the indices would start again.
  baker.Add<BulletPrefab>();
  for (const auto& [name, target] : targets) {
    // Targets and bullets share one prefab buffer. With two targets and one bullet, all with
    // different prefabs, the targets take the indices 0 and 1 and the bullet takes 2.
    definition->targets.emplace_back(target).prefabLoaderIndex = Append(baker.Add<BulletPrefab>(), {target.prefab});
  }
  for (const auto& [name, bullet] : bullets) BakeBullet(baker, name, bullet, *definition);

  auto& activeIndices = baker.Add<BulletActiveIndex>();
  for (const auto& [name, damageScale] : active) {
    // A name can stand for several kinds: a fan of three angles adds three entries, and each
    // carries the full damageScale, not a third of it.
    for (const int kind : KindsNamed(*definition, name)) activeIndices.push_back({kind, damageScale});
  }
  // Holds one entry for each kind, so it can only be sized after the fans have been expanded.
  baker.Add<EffectDamageStatistic>().resize(definition->bullets.size());
  baker.Add<BulletStatus>();
  baker.Add<BulletTargetStatus>();
  baker.Add<BulletInstance>();
  baker.Add<BulletVersion>();
  // The move empties the local pointer, so this must stay behind the last use of definition.
  baker.Add(BulletDefinitionData{std::move(definition)});
}

void BulletAuthoring::BakeBullet(ecs::Baker& baker, const std::string& name, const Bullet& bullet,
                                 BulletDefinition& definition) const {
  // Copies only the part that BulletDefinition knows. The authoring fields for target, prefab,
  // messages and stand times are turned into indices below.
  BulletDefinition::Bullet kind = bullet;
  kind.name = name;
  // The position in the named list is also valid in definition.targets, because Bake fills that by
  // walking the same list in order.
  kind.targetIndex = targets.IndexOf(bullet.target, "target");
  kind.prefabLoaderIndex = Append(baker.Add<BulletPrefab>(), {bullet.prefab});
  for (const BulletMessage& message : bullet.messages) {
    kind.messageIndices.push_back(Append(baker.Add<BulletMessage>(), message));
    baker.Add<Message>();
  }
  for (const auto& window : bullet.standTimes) kind.standTimeIndices.push_back(Append(definition.standTimes, window));

  for (const float degrees : bullet.fan) {
    // The turn is applied outside the authored transform, so an offset position swings around with
    // it. Each angle starts from bullet.transform again and does not add to the one before: a fan
    // of 0, 15 and 30 turns by just those angles, not by 0, 15 and 45.
    kind.transform = engine::Pose{.rotation = engine::FromEulerDegrees({0, degrees, 0})} * bullet.transform;
    // The copy must be taken before the lists are cleared, or no kind would keep them. With three
    // angles, the first kind holds the message and stand time indices, and the other two have
    // empty lists.
    definition.bullets.push_back(kind);
    // The first kind of a fan speaks for all of them.
    kind.messageIndices.clear();
    kind.standTimeIndices.clear();
  }
}

// Collects the indices in ascending order. A caller never gets an empty list, since an unknown
// name throws and so stops the bake.
std::vector<int> BulletAuthoring::KindsNamed(const BulletDefinition& definition, std::string_view name) {
  std::vector<int> kinds;
  for (int kind = 0; kind < std::ssize(definition.bullets); ++kind) {
    if (definition.bullets[kind].name == name) kinds.push_back(kind);
  }
  if (kinds.empty()) throw Error("there is no bullet \"{}\"", name);
  return kinds;
}

void BulletEntityManagedAuthoring::Bake(ecs::Baker& baker) const { baker.Add<BulletEntityManaged>(); }

}  // namespace Kestrova
