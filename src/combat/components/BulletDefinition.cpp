/*
 * Decides in each step of an emitter which bullet kinds fire, and records their shots in the
 * emitter's `instances`. Update sizes the state buffers, then gives each valid active kind one
 * Firing. That checks the layers and the aim, moves the volley clock on, and posts messages, holds
 * the character and records shots only if some are left. Progress is kept in the emitter's
 * buffers, so the definition stays constant.
 */
#include "combat/components/BulletDefinition.h"

#include "combat/components/AnimationCurve.h"
#include "combat/components/BulletEmitter.h"
#include "engine/core/Lists.h"
#include "engine/core/Type.h"
#include "engine/ecs/Hierarchy.h"
#include "engine/physics/character/Steering.h"
#include "presentation/components/PostMessage.h"

namespace Kestrova {
namespace {

using engine::IsSet;

/// The turn of one active bullet kind in one step of its emitter.
class Firing {
 public:
  // Takes references into the emitter's buffers, so they must have their full size before this,
  // and `active.value` must be a valid kind. Kinds with the same target index share one aim.
  Firing(const BulletDefinition& definition, const BulletEmitter& emitter, const BulletActiveIndex& active)
      : definition_(definition),
        emitter_(emitter),
        active_(active),
        bullet_(definition.bullets[active.value]),
        status_(emitter.states[active.value]),
        aim_(emitter.targetStates[bullet_.targetIndex]) {}

  void Update() {
    if (status_.cooldown > emitter_.time) return;

    // A silent kind still takes aim, because losing its target is what lets it start over.
    const bool hasTarget = MayFire() && TakeAim();
    if (isSilent()) {
      if (hasTarget) return;
      status_.times = 0;
      status_.cooldown = 0;
      return;
    }
    if (!IsSet(status_.cooldown)) {
      status_.cooldown = emitter_.time + bullet_.startTime;
      if (IsSet(bullet_.startTime)) return;
    }

    // RecordShots needs the clock and count from before the shots to date each of them.
    const BulletStatus before = status_;
    const int shots = firesVolleys() ? TakeDueShots(hasTarget) : TakeSingleShot(hasTarget);
    if (shots == 0) return;

    status_.version += shots;
    PostMessages();
    HoldCharacter();
    RecordShots(before, shots);
  }

 private:
  bool isSilent() const { return bullet_.times > 0 && status_.times >= bullet_.times; }
  // A kind without interval and cooldown has no clock to move and fires single shots. This also
  // lets the loop in TakeDueShots end, since each volley step moves the clock forward.
  bool firesVolleys() const {
    return status_.count < bullet_.capacity && (IsSet(bullet_.interval) || IsSet(bullet_.cooldown));
  }

  bool MayFire() const {
    return LayersMatch(bullet_.location.bits(), emitter_.location.bits()) &&
           bullet_.layerMask.BelongsTo(emitter_.layerMask);
  }

  bool TakeAim() {
    if (!definition_.targets[bullet_.targetIndex].Update(emitter_, aim_)) return false;
    // An aim that succeeds without a target entity counts as having a target.
    return !aim_.target ||
           BulletDefinition::Check(bullet_.targetLocation, physics::kAllLayers, aim_.target, emitter_.step);
  }

  /// The volleys run on without a target, but their shots are lost.
  int TakeDueShots(bool hasTarget) {
    int shots = 0;
    do {
      shots += AdvanceVolley();
    } while (!isSilent() && status_.cooldown <= emitter_.time);

    // With the clock at 0, Update looks at the target again in the next step instead of waiting
    // out the last cooldown.
    if (isSilent()) status_.cooldown = 0;
    if (hasTarget) return shots;
    status_.times = 0;
    return 0;
  }

  /// Passes the shots of the current volley that are due, and answers how many.
  int AdvanceVolley() {
    int shots = bullet_.capacity - status_.count;
    if (IsSet(bullet_.interval)) {
      // The 1 added is the shot due at `cooldown` itself. At time 10.6, with the clock at 10 and
      // an interval of 0.25, three shots are due, at 10, 10.25 and 10.5, and the clock moves to
      // 10.75.
      shots = std::min(shots, engine::FloorToInt((emitter_.time - status_.cooldown) / bullet_.interval + 1));
      status_.cooldown += bullet_.interval * shots;
    }
    status_.count += shots;
    if (status_.count == bullet_.capacity) {
      // Comes on top of the interval after the last shot, so volleys lie both times apart.
      status_.cooldown += bullet_.cooldown;
      status_.count = 0;
      ++status_.times;
    }
    return shots;
  }

  int TakeSingleShot(bool hasTarget) {
    if (!hasTarget || status_.count > 0) return 0;
    // The count stays 1 and blocks further shots until the status is reset, as Restart does.
    status_.count = 1;
    return 1;
  }

  void PostMessages() const {
    ecs::World& world = emitter_.step.world;
    // Posted once for the step, however many shots it took.
    for (const int index : bullet_.messageIndices) {
      const BulletMessage& message = world.Get<const BulletMessage>(emitter_.entity)[index];
      PostMessage(world, emitter_.entity, {.name = message.name, .value = message.value});
    }
  }

  void HoldCharacter() const {
    for (const int index : bullet_.standTimeIndices) {
      const auto [start, end] = definition_.standTimes[index];
      // Passes a start and a length: at time 10, a window from 0.25 to 0.75 becomes 10.25 and 0.5.
      emitter_.step.stands.Push({emitter_.character, {emitter_.time + start, end - start}});
    }
  }

  /// Each shot gets the time at which it fell due, which may be long past.
  void RecordShots(const BulletStatus& before, int shots) const {
    // Shots of one step share this pose, aim and scale, and differ only in their time.
    BulletInstance shot{.index = active_.value,
                        .damageScale = emitter_.damageScale * active_.damageScale,
                        .targetPosition = aim_.targetPosition,
                        .parentPosition = emitter_.transform[3],
                        .transform = SpawnPose(),
                        .target = aim_.target,
                        .parent = emitter_.entity,
                        .layerMask = emitter_.layerMask,
                        .entityPrefabReference = emitter_.prefabs[bullet_.prefabLoaderIndex].entityPrefabReference};
    // Repeats the clock steps of AdvanceVolley from the old status, so the two have to change
    // together.
    double due = before.cooldown;
    for (int count = before.count; shots > 0; --shots) {
      shot.time = due + bullet_.delayTime;
      emitter_.instances.push_back(shot);
      due += bullet_.interval;
      if (++count == bullet_.capacity) {
        count = 0;
        due += bullet_.cooldown;
      }
    }
  }

  engine::Pose SpawnPose() const {
    engine::Pose pose = aim_.transform;
    if (bullet_.direction == BulletDirection::Horizontal) {
      pose.rotation = physics::RotationWithUpPriority(emitter_.up, pose.rotation * engine::kForward);
    }
    pose = pose * bullet_.transform;
    if (const float share = bullet_.targetPositionInterpolation; IsSet(share)) {
      // A share of 0.25 moves the bullet a quarter of the way to the target position and turns it
      // as far towards the camera's rotation.
      pose.position += share * (aim_.targetPosition - pose.position);
      pose.rotation = glm::slerp(pose.rotation, emitter_.step.cameraRotation, share);
    }
    // The blending above works in world space, so the change to the emitter's space comes last.
    return bullet_.space == BulletSpace::Local ? emitter_.pose().Inverse() * pose : pose;
  }

  const BulletDefinition& definition_;
  const BulletEmitter& emitter_;
  const BulletActiveIndex& active_;
  // Declared before `aim_`, whose initialiser reads it.
  const BulletDefinition::Bullet& bullet_;
  BulletStatus& status_;
  BulletTargetStatus& aim_;
};

}  // namespace

void BulletDefinition::StandTime::Describe(engine::Type<StandTime>& type) {
  type.Field("start", &StandTime::start).Required("end", &StandTime::end).Shorthand("end");
  type.AfterLoad([](const StandTime& window) {
    if (window.end < window.start) throw engine::Error("a stand time cannot end before it starts");
  });
}

void BulletDefinition::Update(BulletEmitter& emitter) const {
  if (emitter.states.size() < bullets.size()) {
    emitter.states.resize(bullets.size());
    // An animated emitter counts its first shots from the start of its animation.
    const auto* curve = ecs::FindNearest<AnimationCurveDelta>(emitter.step.world, emitter.entity);
    if (curve && curve->start > 0) emitter.time = curve->start;
  }
  // Both buffers get their size before the first Firing, as resizing later could leave its
  // references dangling.
  emitter.targetStates.resize(targets.size());

  ++emitter.version;
  for (const BulletActiveIndex& active : emitter.activeIndices) {
    // An index that fits no bullet kind is skipped.
    if (engine::IsIndexOf(active.value, bullets)) Firing(*this, emitter, active).Update();
  }
}

BulletStatus* BulletDefinition::Restart(ecs::Buffer<BulletStatus>& states, int index, double time) const {
  if (!engine::IsIndexOf(index, states)) return nullptr;
  // Clears the counters as well, so a limited or single-shot kind can fire again. Restarted at
  // time 5 with a start time of 0.5, its next shot is due at 5.5.
  states[index] = {.cooldown = time + bullets[index].startTime};
  return &states[index];
}

}  // namespace Kestrova
