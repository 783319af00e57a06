/*
 * Turns the placement settings of content into components for delayed launch and for locking on to
 * enemies, lines or the player. Most types here come in two halves: an authoring type, whose keys
 * begin with an underscore where it has keys, and a component that Bake adds in its place.
 * Mini_LockPlayerComponent is the exception: it is described directly, with a key that has no
 * underscore.
 */
#include "battle-extensions/components/DelayTime.h"
#include "battle-extensions/components/Locks.h"
#include "engine/core/Error.h"
#include "engine/core/Type.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Transforms.h"
#include "engine/physics/dynamics/Motion.h"

namespace Kestrova {

// Only _speed is required. _time and _isForward depend on each other, which Bake checks, since a
// description looks at one key at a time.
void Mini_DelayTimeAuthoring::Describe(engine::Type<Mini_DelayTimeAuthoring>& type) {
  type.Field("_time", &Mini_DelayTimeAuthoring::_time)
      .Required("_speed", &Mini_DelayTimeAuthoring::_speed)
      .Field("_layerMask", &Mini_DelayTimeAuthoring::_layerMask)
      .Field("_maxDistance", &Mini_DelayTimeAuthoring::_maxDistance)
      .Field("_isTurnHead", &Mini_DelayTimeAuthoring::_isTurnHead)
      .Field("_isForward", &Mini_DelayTimeAuthoring::_isForward);
}

void Mini_DelayTimeAuthoring::Bake(ecs::Baker& baker) const {
  // Checked before anything is added. _isForward with a _time of 0.5 is an error; without
  // _isForward the same 0.5 is accepted.
  if (_isForward && _time != 0) throw engine::Error("a projectile launched straight ahead must have _time 0");
  baker.Add(Mini_DelayTimeComponent{.time = _time,
                                    .speed = _speed,
                                    .layerMask = static_cast<int>(_layerMask.bits),
                                    .maxDistance = _maxDistance,
                                    .isTurnHead = _isTurnHead,
                                    .isForward = _isForward});
  // Starts with default values: the authored speed goes into the component above, not into this
  // one.
  baker.Add<physics::Velocity>();
}

void Mini_LockEnemyAuthoring::Describe(engine::Type<Mini_LockEnemyAuthoring>& type) {
  type.Field("_tagIndex", &Mini_LockEnemyAuthoring::_tagIndex)
      .Field("_lockPos", &Mini_LockEnemyAuthoring::_lockPos)
      .Field("_layerMask", &Mini_LockEnemyAuthoring::_layerMask)
      .Field("_maxDistance", &Mini_LockEnemyAuthoring::_maxDistance);
}

void Mini_LockEnemyAuthoring::Bake(ecs::Baker& baker) const {
  // Named initialisers must follow the order in which the component declares its members, so
  // reordering them there stops this from compiling.
  baker.Add(Mini_LockEnemyComponent{.tagIndex = _tagIndex,
                                    .lockPos = _lockPos,
                                    .layerMask = static_cast<int>(_layerMask.bits),
                                    .maxDistance = _maxDistance});
}

// The shorthand lets a bare value stand for _tagIndex, which may also be left out.
void Mini_LockEnemyStaticAuthoring::Describe(engine::Type<Mini_LockEnemyStaticAuthoring>& type) {
  type.Field("_tagIndex", &Mini_LockEnemyStaticAuthoring::_tagIndex).Shorthand("_tagIndex");
}

void Mini_LockEnemyStaticAuthoring::Bake(ecs::Baker& baker) const {
  baker.Add(Mini_LockEnemyStaticComponent{_tagIndex});
}

void Mini_LockLineAuthoring::Describe(engine::Type<Mini_LockLineAuthoring>& type) {
  type.Field("_positionType", &Mini_LockLineAuthoring::_positionType)
      .Field("_type", &Mini_LockLineAuthoring::_type)
      .Field("_targetPos", &Mini_LockLineAuthoring::_targetPos)
      .Field("_angle", &Mini_LockLineAuthoring::_angle);
}

void Mini_LockLineAuthoring::Bake(ecs::Baker& baker) const {
  baker.Add(
      Mini_LockLineComponent{.positionType = _positionType, .type = _type, .targetPos = _targetPos, .angle = _angle});
}

void Mini_LockLineStaticAuthoring::Describe(engine::Type<Mini_LockLineStaticAuthoring>&) {}

// The presence of the component is the whole setting; there is nothing to carry over.
void Mini_LockLineStaticAuthoring::Bake(ecs::Baker& baker) const { baker.Add<Mini_LockLineStaticComponent>(); }

void Mini_LockPlayerComponent::Describe(engine::Type<Mini_LockPlayerComponent>& type) {
  type.Field("lockPos", &Mini_LockPlayerComponent::lockPos).Shorthand("lockPos");
}

void Mini_LockPlayerTargetAuthoring::Describe(engine::Type<Mini_LockPlayerTargetAuthoring>&) {}

void Mini_LockPlayerTargetAuthoring::Bake(ecs::Baker& baker) const { baker.Add<Mini_LockPlayerTargetComponent>(); }

}  // namespace Kestrova
