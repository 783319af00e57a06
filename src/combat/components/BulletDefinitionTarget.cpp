/*
 * Decides where the bullets of a target kind start and what they aim at. Target::Update draws a
 * random spawn; a kind that needs a target then keeps the one it still holds, or has a Collector
 * look for another from that spawn. A success is stamped with the emitter's version, and later
 * calls in the step reuse it. The search also reads the emitter's other statuses to spread kinds
 * over targets, so the order in which kinds are updated influences what each gets.
 */
#include <algorithm>

#include "combat/components/BulletEmitter.h"
#include "framework/Math.h"

namespace Kestrova {
namespace {

using engine::IsSet;
using Target = BulletDefinition::Target;

glm::vec3 GetRandomPointInEllipse(glm::vec3 axes, engine::Random& random) {
  // The disc point scales x and y while z stays at the full distance. Axes (2, 1, 10) and a disc
  // point (0.5, 0) give (1, 0, 10), about 6 degrees off forward.
  return glm::vec3(random.NextPointInDisc(), 1) * axes;
}

glm::quat DrawRotation(const Target& kind, engine::Random& random) {
  glm::quat rotation = kind.rotation;
  // Without a distance z the ellipse would have no depth, so x and y alone cause no spread.
  if (IsSet(kind.randomAxes.z)) {
    const glm::vec3 point = GetRandomPointInEllipse(kind.randomAxes, random);
    rotation *= Math::FromToRotation(engine::kForward, engine::NormalizeSafe(point, engine::kForward));
  }
  if (IsSet(kind.randomAngle)) {
    const float angle = kind.randomAngle * random.NextFloat();
    rotation *= glm::angleAxis(angle, random.NextDirection());
  }
  return rotation;
}

engine::Pose DrawSpawn(const Target& kind, const BulletEmitter& emitter) {
  const glm::vec3 point = emitter.random.NextPoint(kind.aabb.min, kind.aabb.max);
  const glm::quat rotation = DrawRotation(kind, emitter.random);
  // The camera turns the box about the emitter's position, without the emitter's own rotation or
  // scale. Otherwise the whole emitter matrix moves the point, even for World, which only leaves
  // the emitter out of the rotation.
  if (kind.space == BulletTargetSpace::Camera) {
    return engine::Pose{emitter.transform[3], emitter.step.cameraRotation} * engine::Pose{point, rotation};
  }
  return {engine::TransformPoint(emitter.transform, point),
          kind.space == BulletTargetSpace::Local ? emitter.pose().rotation * rotation : rotation};
}

glm::vec3 AimPoint(const Target& kind, const physics::Body& body) {
  return kind.coordinate == BulletTargetCoordinate::Center ? body.WorldBounds().center() : body.pose.position;
}

/// Judges what a target kind's collider finds around its spawn. Of the suitable bodies it keeps the one that the fewest
/// of the emitter's target kinds aim at, and the nearest among those, in whatever order they are offered.
class Collector final : public physics::HitCollector {
 public:
  Collector(const Target& kind, const BulletEmitter& emitter, const physics::Collider& collider,
            const engine::Pose& spawn)
      : HitCollector(kind.maxDistance), kind_(kind), emitter_(emitter), spawn_(spawn), probe_(collider, spawn) {}

  /// Whether a given entity is in reach, suitable and not aimed at yet.
  bool Check(ecs::Entity candidate) const {
    const physics::Body* body = collisionWorld().FindBody(candidate);
    physics::ClosestHitCollector touch(kind_.maxDistance);
    return body && body->Distance(probe_, touch) && IsSuitable(touch.closest) && CountAims(candidate) == 0;
  }

  /// Null when nothing suitable is in reach.
  ecs::Entity Search() {
    collisionWorld().Distance(probe_, *this);
    return best_;
  }

 private:
  /// The aims at a body, then its distance. The least wins.
  using Rank = std::pair<int, float>;

  const physics::CollisionWorld& collisionWorld() const { return emitter_.step.collisionWorld; }

  bool AddHit(const physics::Hit& hit) override {
    if (!IsSuitable(hit)) return false;
    const int aims = CountAims(hit.entity);
    // Pairs compare the aims first. With (1, 2.0) kept, an unaimed body at 5.0 replaces it, as (0,
    // 5.0) is less, and another at 6.0 is then refused.
    if (Rank(aims, hit.fraction) >= bestRank_) return false;

    best_ = hit.entity;
    bestRank_ = {aims, hit.fraction};
    // The reach shrinks only for an unaimed body. Doing so for an aimed one would hide a farther
    // body with fewer aims.
    if (aims == 0) maxFraction = hit.fraction;
    return true;
  }

  bool IsSuitable(const physics::Hit& hit) const {
    const physics::Filter& filter = collisionWorld().body(hit.bodyIndex).collider.FilterOf(hit.colliderKey);
    return (filter.belongsTo & kind_.hitWith) && IsInDirection(hit.position) &&
           BulletDefinition::Check(kind_.location, kind_.groundBelongsTo, hit.entity, emitter_.step);
  }

  bool IsInDirection(glm::vec3 position) const {
    const glm::vec3 local = spawn_.InverseTransformPoint(position);
    // A local point (3, 0, 4) has the depth 4 and the cosine 0.8, so a minDistance of 4.5 or a dot
    // of 0.9 refuses it. The depth ignores its sign but the cosine does not: with a positive dot
    // below 1, nothing behind the spawn passes.
    return std::abs(local.z) >= kind_.minDistance && (kind_.dot >= 1 || engine::NormalizeSafe(local).z >= kind_.dot);
  }

  /// The target kinds that chose the entity in this step, or still hold it.
  int CountAims(ecs::Entity entity) const {
    return std::ranges::count_if(emitter_.targetStates, [&](const BulletTargetStatus& status) {
      return status.target == entity && (status.version == emitter_.version || status.cooldown > emitter_.time);
    });
  }

  const Target& kind_;
  const BulletEmitter& emitter_;
  engine::Pose spawn_;
  physics::Probe probe_;
  ecs::Entity best_;
  Rank bestRank_{std::numeric_limits<int>::max(), 0};
};

/// What the emitter looks at, else the last target, else the best there is. Null also until the collider has loaded.
ecs::Entity ChooseTarget(const Target& kind, const BulletEmitter& emitter, const BulletTargetStatus& status) {
  const ecs::TemplateRef prefab = emitter.prefabs[kind.prefabLoaderIndex].entityPrefabReference;
  const ecs::Entity root = emitter.step.prefabLoader.TryGetOrLoadPrefabRoot(prefab);
  const auto* collider = emitter.step.world.Find<const physics::Collider>(root);
  if (!collider) return {};

  Collector collector(kind, emitter, *collider, status.transform);
  // These two are taken only while no kind aims at them. The search has no such condition, so when
  // all suitable bodies are aimed at, one is shared.
  if (collector.Check(emitter.lookAt)) return emitter.lookAt;
  if (collector.Check(status.target)) return status.target;
  return collector.Search();
}

// Only the body and the cooldown count here: a held target is kept even if it has left the reach
// or the direction.
bool HoldTarget(const Target& kind, const BulletEmitter& emitter, BulletTargetStatus& status) {
  const physics::Body* body = emitter.step.collisionWorld.FindBody(status.target);
  if (!body || status.cooldown <= emitter.time) return false;
  status.targetPosition = AimPoint(kind, *body);
  return true;
}

bool AcquireTarget(const Target& kind, const BulletEmitter& emitter, BulletTargetStatus& status) {
  status.target = ChooseTarget(kind, emitter, status);
  if (!status.target) return false;

  status.targetPosition = AimPoint(kind, *emitter.step.collisionWorld.FindBody(status.target));
  status.cooldown = emitter.time + kind.cooldown;
  engine::Pose& spawn = status.transform;
  // Multiplied from the left, so the drawn rotation acts first and its spread remains as a
  // deviation from the line to the target.
  spawn.rotation = engine::LookRotationSafe(status.targetPosition - spawn.position, emitter.up) * spawn.rotation;
  return true;
}

bool StandsOn(physics::Layers ground, ecs::Entity entity, const BulletStep& step) {
  if (!step.world.IsOn<physics::CharacterBody>(entity)) return false;
  const auto& character = step.world.Get<const physics::CharacterBody>(entity);
  const physics::Body* body = step.collisionWorld.FindBody(character.groundHit.entity);
  const physics::Layers layers =
      body ? body->collider.FilterOf(character.groundHit.colliderKey).belongsTo : physics::Layers();
  return character.isGrounded && LayersMatch(ground, layers);
}

}  // namespace

bool BulletDefinition::Target::Update(const BulletEmitter& emitter, BulletTargetStatus& status) const {
  if (status.version == emitter.version) return !needsTarget() || status.target;

  status.transform = DrawSpawn(*this, emitter);
  if (!needsTarget()) {
    status.targetPosition = status.transform.position;
  } else if (!HoldTarget(*this, emitter, status) && !AcquireTarget(*this, emitter, status)) {
    return false;
  }
  // After a failure the version stays old, so the next call draws and searches again.
  status.version = emitter.version;
  return true;
}

bool BulletDefinition::Check(BulletLocations condition, physics::Layers groundBelongsTo, ecs::Entity entity,
                             const BulletStep& step) {
  if (condition == BulletLocations()) return true;
  const physics::Body* body = step.collisionWorld.FindBody(entity);
  // A character on ground outside groundBelongsTo counts as in the air, and an entity without a
  // body as on the ground.
  const bool isOnGround = !body || body->isStatic() || StandsOn(groundBelongsTo, entity, step);
  return condition.Has(isOnGround ? BulletLocation::Ground : BulletLocation::Air);
}

}  // namespace Kestrova
