/*
 * Turns a recorded shot into a bullet once its time has come and its template is loaded.
 * BulletInstance::Apply makes these two checks; Spawn then records commands that copy the template
 * and attach, steer, place, launch and arm the copy. The steps share pose_, which Attach may make
 * relative to the target, so Attach has to run before Follow and Place read it.
 */
#include "combat/components/BulletInstance.h"

#include "character/components/FollowTarget.h"
#include "combat/components/AnimationCurve.h"
#include "combat/components/BulletEmitter.h"
#include "combat/components/EffectDamage.h"
#include "engine/physics/dynamics/Interpolation.h"
#include "engine/physics/dynamics/Motion.h"

namespace Kestrova {
namespace {

/// Records what turns a fresh copy of a template into the bullet of one shot.
class Spawn {
 public:
  Spawn(const BulletStep& step, const BulletInstance& shot, const BulletDefinition::Bullet& kind, ecs::Entity root)
      : step_(step),
        shot_(shot),
        kind_(kind),
        root_(root),
        bullet_(step.commands.Instantiate(root)),
        commands_(step.commands.WithKey(1)),
        pose_(shot.transform) {}

  void Apply() {
    commands_.Add(bullet_, BulletEntity{shot_.index, shot_.parent});
    Attach();
    Follow();
    Place();
    StartCurves();
    Launch();
    Arm();
  }

 private:
  /// Where the target is now, or else where it was aimed at.
  glm::vec3 TargetPoint() const {
    const physics::Body* body = step_.collisionWorld.FindBody(shot_.target);
    return body ? body->pose.position : shot_.targetPosition;
  }

  void Attach() {
    if (kind_.space == BulletSpace::Local) commands_.Add(bullet_, ecs::Parent{shot_.parent});
    if (kind_.targetSpace == BulletSpace::Local && step_.world.Exists(shot_.target)) {
      commands_.Add(bullet_, ecs::Parent{shot_.target});
      // Should the target be gone before the bullet appears, this is where the bullet stays.
      commands_.Set(bullet_, ecs::LocalToWorld{pose_.ToMatrix()});
      // Only now made relative to the target, since the matrix above needs the world pose. A pose
      // at (7, 0, 0) and a target at (10, 0, 0) leave (-3, 0, 0).
      pose_.position -= TargetPoint();
    }
  }

  void Follow() const {
    if (kind_.followTarget == BulletFollowTarget::Destination && shot_.target) {
      // The offset keeps the aimed point: a target that was aimed at 1 above its position, and has
      // not moved, is followed 1 above it. Once its body is gone, the offset is zero.
      Follow({FollowTargetSpace::World, shot_.targetPosition - TargetPoint(), shot_.target});
    } else if (kind_.followTarget == BulletFollowTarget::Source) {
      const glm::vec3 origin = kind_.space == BulletSpace::Local ? glm::vec3() : shot_.parentPosition;
      Follow({FollowTargetSpace::Camera, pose_.position - origin, shot_.parent});
    }
  }

  void Follow(const FollowTarget& target) const {
    commands_.Add(bullet_, target);
    commands_.Switch<FollowTarget>(bullet_, true);
  }

  void Place() const {
    commands_.Set(bullet_, ecs::LocalTransform::At(pose_));
    commands_.WithKey(2).Set(bullet_, physics::Interpolation::At(pose_));
  }

  void StartCurves() const {
    // Both start from the time the shot was due, even if the bullet appears in a later step.
    commands_.Set(bullet_, AnimationCurveDelta{.elapsed = shot_.time, .start = shot_.time});
    if (engine::IsSet(kind_.animationCurveSpeed))
      commands_.Set(bullet_, AnimationCurveSpeed{kind_.animationCurveSpeed});
  }

  void Launch() const {
    if (!engine::IsSet(kind_.linearSpeed)) return;
    const glm::vec3 velocity = pose_.rotation * engine::kForward * kind_.linearSpeed;
    // The bullet is only a recorded command yet, so the control is read from the template and
    // copied, which keeps its fields other than MoveVector.
    if (const auto* control = step_.world.Find<const ThirdPersonCharacterControl>(root_)) {
      ThirdPersonCharacterControl walking = *control;
      walking.MoveVector = velocity;
      commands_.Set(bullet_, walking);
    } else {
      commands_.Set(bullet_, physics::Velocity{velocity, kind_.angularSpeed});
    }
  }

  void Arm() const {
    if (engine::IsSet(shot_.damageScale)) commands_.Add(bullet_, EffectDamage{shot_.damageScale, shot_.layerMask});
    // The index selects the slot of the emitter's statistics that this bullet's hits count to, and
    // the link leads a bullet without EffectDamage to its emitter's.
    commands_.Add(bullet_, EffectDamageParent{shot_.index, shot_.parent});
  }

  const BulletStep& step_;
  const BulletInstance& shot_;
  const BulletDefinition::Bullet& kind_;
  ecs::Entity root_;
  ecs::Entity bullet_;
  ecs::Commands commands_;
  engine::Pose pose_;
};

}  // namespace

bool BulletInstance::Apply(const BulletStep& step, const BulletDefinition& definition) const {
  // Checked first, so that a shot does not request its template before it is due.
  if (step.time < time) return false;
  const ecs::Entity root = step.prefabLoader.TryGetOrLoadPrefabRoot(entityPrefabReference);
  if (!root) return false;
  Spawn(step, *this, definition.bullets[index], root).Apply();
  return true;
}

}  // namespace Kestrova
