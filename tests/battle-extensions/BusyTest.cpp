/*
 * Fills a world with many copies of everything that these systems move, then measures the systems
 * under that load. One test counts allocations over frames in which nothing spawns, the other
 * checks that the dash system splits its work among workers. Play stands between them and the
 * world: it steps, empties the message buffers and restarts the dashes, so that the load stays the
 * same from frame to frame. Both tests play 60 frames first, to get past the start-up.
 */
#include "battle-extensions/components/Buff.h"
#include "battle-extensions/components/Windows.h"
#include "battle-extensions/systems/WindowSystems.h"
#include "bench/support/Measure.h"
#include "character/components/ThirdPersonPlayer.h"
#include "engine/core/Jobs.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Schedule.h"
#include "presentation/components/Message.h"
#include "tests/battle-extensions/Field.h"

namespace Kestrova {
namespace {

using BuffType = Mini_BuffComponent::BuffType;

/// More than a chunk of everything that these systems move, all at work and none spawning or going.
class Busy : public Field {
 protected:
  static constexpr int kCopies = 150;

  Busy() {
    const ecs::Entity hero = SpawnCharacter({0, 0, -20}, "GroundMaxSpeed: 1",
                                            "EffectTargetAuthoring: 100, BulletLayerMask: 3, Mini_BuffAuthoring: {}, "
                                            "SkillCooldownScale: 1, SkillRage: 0");
    Control(hero);
    // Buffs that start and end by turns, one of them rage that posts.
    for (int i = 0; i < 4; ++i) {
      // The four last 1.3, 1.4, 1.5 and 1.6 seconds, so their ends fall in different frames.
      world.Get<Mini_BuffComponent>(hero).push_back({.buffType = i == 0 ? BuffType::Anger : BuffType::Speed,
                                                     .value = 0.1f,
                                                     .maxValue = 50,
                                                     .time = 0.1 * i + 1.3,
                                                     .resetTime = 0.1 * i + 1.3});
    }
    // The short intervals and the cycle flags make these start over again and again, so they keep
    // posting messages during the measured frames.
    Repeat(SpawnCharacter({0, 0, 0}, "GroundMaxSpeed: 1, AirMaxSpeed: 4",
                          "EffectTargetAuthoring: 100, PhysicsGravityFactorAuthoring: {}, BulletLayerMask: 3, "
                          "Mini_AntigravityComponent: {isAutoFly: true, isAutoFlyIntervalTime: 0.2, hoverTime: 0.6, "
                          "playAnimationEndTime: 0.2, playParentAnimationTime: 0.1, jumpVectical: 10, layerMask: 2, "
                          "bulletLayerMask: 1, startMessageName: Rise, endMessageName: End, hoverMessageName: Hover},"
                          "Mini_InvincibleAuthoring: {_intervalTime: 0.1, _duration: 0.05, _cycle: true},"
                          "Mini_SetParentAnimationComponent: {startMessageName: A, startTime: 0.1, endMessageName: B, "
                          "endTime: 0.2, isCycle: true},"
                          "children: [{name: Wings, Mini_SetParentSpeedComponent: 0.5}, {name: Dive, "
                          "Mini_Skill_FallingAccelerationIComponent: {startMessageName: Dive, time: 0.1, speed: 2}}]"));
    // A coefficient of 1 gives back the full landing speed, so the bouncing does not die down.
    Repeat(SpawnCharacter({2, 0, 0}, "GroundMaxSpeed: 1",
                          "BulletLayerMask: 7, MiniDashComponent: {}, MiniBoundReadOnlyComponent: {coefficient: 1, "
                          "unActionValue: 0.5, moreHeight: 0.3, layerMastAddValue: 7, layerMastCutValue: 7, "
                          "spEffectOpenName: Open, spEffectCloseName: Close}"));
    // The limits of 99 keep this one from running out of time or distance during a test.
    Repeat(
        Spawn("position: [4, 1, 0], Mini_DelayTimeAuthoring: {_time: 99, _speed: 1, _maxDistance: 99, "
              "_isTurnHead: true}"));
    Repeat(Spawn("position: [5, 0, 0], Mini_LockEnemyAuthoring: {_tagIndex: 1, _lockPos: 1, _maxDistance: 99}"));
    Repeat(Spawn("position: [6, 0, 0], Mini_LockLineAuthoring: {_type: Dynamic}"));
    Repeat(Spawn("position: [7, 0, 0], Mini_LockPlayerComponent: 1"));
    Repeat(Spawn("position: [8, 0, 0], Mini_LookAtTargetComponent: {}"));
    Repeat(Spawn("position: [8, 0, 1], Mini_LookAtTargetFlagComponent: {}"));
    Repeat(Spawn("MiniDuckInSkyComponent: {authroingFlyName: Fly, authroingIsGroundName: Ground}"));
    Repeat(Spawn("Mini_DestroyOnGroundComponent: false"));
    Spawn("Mini_LockEnemyStaticAuthoring: 1");
    Spawn("Mini_LockLineStaticAuthoring: {}");
    Spawn("Mini_LockPlayerTargetAuthoring: {}");
  }

  void Repeat(ecs::Entity original) {
    // Counting starts at 1 because the original is the first of the 150. The copies stand 3 apart
    // along z, the last one 447 away, so that they keep clear of each other.
    for (int copy = 1; copy < kCopies; ++copy) {
      world.Get<ecs::LocalTransform>(world.Instantiate(original)).position += glm::vec3(0, 0, copy * 3.f);
    }
  }

  /// Takes the messages after each frame, as the presentation would, and keeps the dashes going.
  void Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      // Messages that nobody takes would pile up, and their growing buffers could allocate and
      // spoil the count. The parameters are a pointer because a speaker may have none.
      speakers.ForEach([&](ecs::Buffer<Message>& messages, ecs::Buffer<MessageParameter>* parameters) {
        heard += static_cast<int>(messages.size());
        messages.clear();
        if (parameters) parameters->clear();
      });
      dashers.ForEach([&](ecs::Entity entity, MiniDashComponent& dash) {
        // A dash that has run its course is switched off, so its count is reset and it is switched
        // on again for the next frame.
        dash.changeCount = 0;
        world.Switch<MiniDashComponent>(entity, true);
      });
    }
  }

  int heard = 0;
  const ecs::Query<Message> speakers;
  // Asks for presence, as Play must also reach the dashes that are switched off.
  const ecs::Query<ecs::Present<MiniDashComponent>> dashers;
};

TEST_F(Busy, AllocatesNothingWhileNothingSpawns) {
  // Buffers grow to their working size in these frames, before anything is counted.
  Play(60);
  heard = 0;
  EXPECT_EQ(bench::CountAllocations([&] { Play(60); }), 0);
  // Without this, a world that had come to rest would pass the test too. The count was reset
  // above, so it covers the measured frames alone: more than 1500 messages.
  EXPECT_GT(heard, 10 * kCopies) << "all are at work";
  // The hero's buffs are over by now, so their ends have been played through as well.
  EXPECT_TRUE(world.Get<Mini_BuffComponent>(world.Singleton<ThirdPersonPlayer>().ControlledCharacter).empty());
}

TEST_F(Busy, SharesTheDashesAmongTheWorkers) {
  const engine::WorkerPool workers(4);
  Play(60);
  // The counter is read right before the one system runs, so jobs shared by other systems during
  // Play do not count.
  const std::int64_t before = workers.sharedJobs();
  engine::Get<ecs::Schedule>().Run<MiniDashSystem>();
  EXPECT_GT(workers.sharedJobs(), before);
  // A move vector of length 1 on every dasher shows that the shared work was also carried out for
  // each of them.
  dashers.ForEach(
      [&](const ThirdPersonCharacterControl& control) { EXPECT_NEAR(glm::length(control.MoveVector), 1, 1e-5f); });
}

}  // namespace
}  // namespace Kestrova
