#pragma once

#include "character/components/MainCamera.h"
#include "combat/components/BulletInstance.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transforms.h"
#include "tests/support/arena/Arena.h"

namespace test {

/// An arena in which emitters fire: it has a camera, two bodiless things to hurt, and the templates "pellet", which
/// does nothing, and "probe", which searches.
class Range : public Arena {
 public:
  Range() {
    world.Create(Kestrova::MainCameraTransform{});
    bystander = Spawn("EffectTargetAuthoring: 1");
    Spawn("EffectTargetAuthoring: 1");
    Preload("pellet", "name: Pellet");
    Preload("probe", "BodyAuthoring: {sphere: 0.1}");
  }

  /// An emitter with one active kind that has these fields, and one target kind.
  ecs::Entity SpawnGun(const std::string& bullet, const std::string& target = "", const std::string& components = "") {
    return Spawn(fmt::format(
        "BulletAuthoring: {{targets: {{aim: {{{}}}}}, bullets: {{shot: {{target: aim, {}}}}}, active: [shot]}}, {}",
        target, bullet, components));
  }

  /// The shots that wait on an emitter. A long `delayTime` keeps them there.
  const ecs::Buffer<Kestrova::BulletInstance>& shots(ecs::Entity emitter) const {
    return world.Get<const Kestrova::BulletInstance>(emitter);
  }
  std::vector<ecs::Entity> bullets() const { return bullets_.Entities(); }

  /// Steps until there is a bullet, and gives it.
  ecs::Entity AwaitBullet() {
    EXPECT_TRUE(StepUntil([&] { return !bullets_.IsEmpty(); }, 50));
    return bullets_.First();
  }

  void TurnCamera(glm::vec3 degrees) {
    world.Singleton<Kestrova::MainCameraTransform>().value.rotation = engine::FromEulerDegrees(degrees);
  }

  ecs::Entity bystander;

 private:
  ecs::Query<Kestrova::BulletEntity> bullets_;
};

}  // namespace test
